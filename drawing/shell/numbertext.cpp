/*
 * Reads typed numbers with the C library's prefix parsing, so trailing text after the number is
 * ignored.
 */
#include "drawing/shell/numbertext.h"

#include <algorithm>
#include <cstdlib>

namespace shell {

int readInt(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // strtol saturates at the limits of long. The clamp narrows the result further to int where
    // long is wider.
    return static_cast<int>(std::clamp<long>(value, -2147483647L - 1, 2147483647L));
}

double readReal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

}  // namespace shell
