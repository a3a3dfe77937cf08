/*
 * Converts between code page 1252 bytes and Unicode. Only bytes 0x80-0x9F differ from Latin-1, so
 * one 32-entry table serves both directions: it is indexed to decode and searched to encode. UTF-8
 * input goes through decodeOne, so isUtf8, utf8ToCp1252 and cp1252FromUtf8IfExact all reject the
 * same malformed sequences. Case mapping works byte by byte on the 1252 layout.
 */
#include "platform/cp1252.h"

#include <array>

namespace platform {

namespace {

// 0x80-0x9F; the undefined five keep their C1 value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each branch writes the shortest UTF-8 form for its range. Example: U+00E9 is below 0x800 and
// gives 0xC3 (0xC0 | 3), then 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; returns the code point and advances `pos`, or returns
// -1 and advances one byte when the sequence is malformed (overlong, surrogate, truncated).
long decodeOne(std::string_view s, size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // The lead byte's high bits give the sequence length. Continuation bytes 0x80-0xBF and leads
    // from 0xF8 up fall to the last branch as malformed.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return -1;
    }
    if (pos + length > s.size()) {
        ++pos;
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return -1;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // `minimum` rejects overlong forms (C0 80 decodes to 0, below 0x80). Leads F5-F7 pass the
    // length test but decode above 0x10FFFF.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return -1;
    }
    pos += length;
    return static_cast<long>(cp);
}

}  // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

int unicodeToCp1252(char32_t codePoint) {
    // Only bytes below 0x80 and 0xA0-0xFF share their code point's value; any other code point has
    // a 1252 byte only if the table holds it.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string cp1252FromUtf8IfExact(std::string_view text) {
    if (!isUtf8(text)) return std::string(text);
    std::string converted = utf8ToCp1252(text);
    // The round trip rejects text in which any character became the replacement. Example: "é"
    // converts to 0xE9 and back to "é", so 0xE9 is returned; a character with no 1252 byte becomes
    // '?', the round trip differs, and `text` comes back unchanged.
    if (cp1252ToUtf8(converted) != text) return std::string(text);
    return converted;
}

std::string utf8ToCp1252(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        // decodeOne advances one byte past a malformed sequence, so each bad byte gives one
        // replacement.
        const long cp = decodeOne(utf8, pos);
        const int byte = cp < 0 ? -1 : unicodeToCp1252(static_cast<char32_t>(cp));
        out += byte < 0 ? replacement : static_cast<char>(byte);
    }
    return out;
}

bool isUtf8(std::string_view bytes) {
    size_t pos = 0;
    while (pos < bytes.size()) {
        if (decodeOne(bytes, pos) < 0) return false;
    }
    return true;
}

char cp1252ToLower(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    // Accented capitals lie 32 below their small letters (0xC9 -> 0xE9). 0xDF is outside this
    // range and keeps its byte.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    // These three pairs lie 16 apart (0x8A -> 0x9A).
    if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 16);
    if (b == 0x9F) return static_cast<char>(0xFF);
    return byte;
}

char cp1252ToUpper(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
    if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 16);
    if (b == 0xFF) return static_cast<char>(0x9F);
    return byte;
}

std::string cp1252UpperCase(std::string_view bytes) {
    std::string upper(bytes);
    for (char& c : upper) c = cp1252ToUpper(c);
    return upper;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Both sides fold to lower case, so a letter matches its other case wherever cp1252ToLower
        // pairs them.
        if (cp1252ToLower(a[i]) != cp1252ToLower(b[i])) return false;
    }
    return true;
}

}  // namespace platform
