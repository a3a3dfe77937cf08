#pragma once
// Little-endian values inside a picture's bitmap block (the BMP file without its file header).
// The caller has checked that the bytes lie inside the block.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace document {

inline std::uint16_t blockU16(const std::vector<unsigned char>& block, std::size_t at) {
    return static_cast<std::uint16_t>(block[at] | block[at + 1] << 8);
}

inline std::uint32_t blockU32(const std::vector<unsigned char>& block, std::size_t at) {
    return static_cast<std::uint32_t>(block[at]) | static_cast<std::uint32_t>(block[at + 1]) << 8 |
           static_cast<std::uint32_t>(block[at + 2]) << 16 |
           static_cast<std::uint32_t>(block[at + 3]) << 24;
}

}  // namespace document
