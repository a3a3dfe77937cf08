#pragma once
// The picture tests' bitmap file.
#include <cstdint>
#include <string>

namespace shell::testing {

// A BMP file of 2 x 2 pixels, 24 bits, or with the given compression code.
inline std::string bitmapFile(std::uint32_t compression = 0) {
    std::string bytes = "BM";
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(v >> (8 * i));
    };
    auto u16 = [&](std::uint16_t v) {
        bytes += static_cast<char>(v);
        bytes += static_cast<char>(v >> 8);
    };
    u32(14 + 40 + 16);
    u32(0);
    u32(54);
    u32(40);
    u32(2);
    u32(2);
    u16(1);
    u16(24);
    u32(compression);
    for (int i = 0; i < 5; ++i) u32(0);
    bytes += std::string(16, '\x7f');
    return bytes;
}

}  // namespace shell::testing
