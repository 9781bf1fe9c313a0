#pragma once
// The CRC-32 of some bytes (the sum zlib and PNG use), in eight lower-case hex digits. A project
// load tells by it a whole record from a cut one, the bytes it staged from others, and two cut
// names apart.
#include <string>
#include <string_view>

std::string Crc32Hex(std::string_view bytes);
