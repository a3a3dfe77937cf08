#include "drawing/words/thesaurustext.h"

#include <algorithm>
#include <cctype>

#include "platform/cp1252.h"

namespace words {
namespace {

// ISO 8859-15 replaces eight signs of ISO 8859-1.
char32_t latin9ToUnicode(unsigned char b) {
    switch (b) {
        case 0xA4:
            return 0x20AC;
        case 0xA6:
            return 0x160;
        case 0xA8:
            return 0x161;
        case 0xB4:
            return 0x17D;
        case 0xB8:
            return 0x17E;
        case 0xBC:
            return 0x152;
        case 0xBD:
            return 0x153;
        case 0xBE:
            return 0x178;
        default:
            return b;
    }
}

// Controls, and the five bytes the code page leaves undefined, are not text of a word.
bool isText(const std::string& bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 ||
               b == 0x9D;
    });
}

}  // namespace

std::optional<ThesaurusEncoding> encodingNamed(std::string_view name) {
    std::string key;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key == "utf8") return ThesaurusEncoding::Utf8;
    if (key == "iso88591" || key == "latin1") return ThesaurusEncoding::Latin1;
    if (key == "iso885915" || key == "latin9") return ThesaurusEncoding::Latin9;
    if (key == "windows1252" || key == "cp1252") return ThesaurusEncoding::Cp1252;
    return std::nullopt;
}

std::optional<std::string> toCp1252(std::string_view text, ThesaurusEncoding encoding) {
    std::string bytes;
    if (encoding == ThesaurusEncoding::Cp1252) {
        bytes = text;
    } else if (encoding == ThesaurusEncoding::Utf8) {
        // A control stands for what the code page cannot hold; isText refuses it below.
        bytes = platform::utf8ToCp1252(text, '\x01');
    } else {
        bytes.reserve(text.size());
        for (char c : text) {
            const auto b = static_cast<unsigned char>(c);
            const char32_t cp = encoding == ThesaurusEncoding::Latin9 ? latin9ToUnicode(b) : b;
            const int byte = platform::unicodeToCp1252(cp);
            // The C1 controls of Latin-1 are no letters: 1252 uses those bytes for signs.
            bytes += byte < 0 || (cp >= 0x80 && cp < 0xA0) ? '\x01' : static_cast<char>(byte);
        }
    }
    if (!isText(bytes)) return std::nullopt;
    return bytes;
}

}  // namespace words
