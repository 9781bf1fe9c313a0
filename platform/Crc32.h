#pragma once
// The CRC-32 of some bytes (the sum zlib and PNG use), in eight lower-case hex digits. Records
// that must be whole end with it, saves and loads tell by it the bytes they wrote from others,
// and two cut names apart.
#include <string>
#include <string_view>

std::string Crc32Hex(std::string_view bytes);
