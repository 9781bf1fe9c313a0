/*
 * Computes a table-driven CRC-32 one byte at a time and formats it as eight lower-case hex digits.
 */
#include "lottery/Crc32.h"

#include <array>
#include <cstdint>
#include <cstdio>

std::string Crc32Hex(std::string_view bytes) {
    // The static table is built once, on the first call.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    char text[9];
    // Empty input gives "00000000", since the start value and the final XOR cancel out.
    std::snprintf(text, sizeof text, "%08x", crc ^ 0xFFFFFFFFu);
    return text;
}
