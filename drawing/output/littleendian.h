#pragma once
// Appending little-endian numbers to the bytes of a file header (BMP and TIFF are both
// written least significant byte first).
#include <cstdint>
#include <vector>

namespace output {

inline void appendLe16(std::vector<unsigned char>& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

inline void appendLe32(std::vector<unsigned char>& out, std::uint32_t value) {
    appendLe16(out, value & 0xFFFF);
    appendLe16(out, value >> 16);
}

}  // namespace output
