/*
 * Writes numbers into the file with no exponents: reals go through "%f" or "%#g", and a "%#g"
 * result with an exponent is rebuilt positionally. Non-finite values are written as zero.
 */
#include "realformat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace document {

namespace {

// Positional form of a value whose "%#g" form has an exponent: the six significant digits
// of "%.5e", moved by the exponent.
void appendPositional(std::string& out, double value) {
    char sci[64];
    std::snprintf(sci, sizeof sci, "%.5e", value);
    const char* p = sci;
    if (*p == '-') out += *p++;
    char digits[6];
    int n = 0;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits[n++] = *p;
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    if (exponent < 0) {
        // Example: 0.00001234 prints "1.23400e-05", which becomes "0.", four zeros, then "123400".
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits, n);
    } else {
        // exponent >= 6: every digit stands before the point.
        out.append(digits, n);
        // Example: 1234567.0 prints "1.23457e+06", with digits 123457 and exponent 6. This gives
        // "123457", one zero and ".0": "1234570.0".
        out.append(static_cast<std::size_t>(exponent - (n - 1)), '0');
        out += ".0";
    }
}

}  // namespace

void appendReal(std::string& out, double value, RealNotation notation) {
    if (!std::isfinite(value)) value = 0.0;
    char buf[400];
    if (notation == RealNotation::Fixed) {
        const int len = std::snprintf(buf, sizeof buf, "%f", value);
        out.append(buf, static_cast<std::size_t>(len));
        return;
    }
    const int len = std::snprintf(buf, sizeof buf, "%#g", value);
    if (std::memchr(buf, 'e', static_cast<std::size_t>(len)) == nullptr) {
        out.append(buf, static_cast<std::size_t>(len));
        return;
    }
    appendPositional(out, value);
}

void appendInt(std::string& out, std::int64_t value) {
    // 24 bytes hold any int64 with its sign, so to_chars does not run out of room.
    char buf[24];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ptr);
}

}  // namespace document
