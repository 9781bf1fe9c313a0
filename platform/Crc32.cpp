#include "platform/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdio>

std::string Crc32Hex(std::string_view bytes) {
    // zlib's: a save sums files of many megabytes, several bytes a step.
    uLong crc = crc32(0L, Z_NULL, 0);
    for (size_t at = 0; at < bytes.size();) {
        const size_t step = std::min<size_t>(bytes.size() - at, UINT_MAX);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(step));
        at += step;
    }
    char text[9];
    std::snprintf(text, sizeof text, "%08lx", crc & 0xFFFFFFFFul);
    return text;
}
