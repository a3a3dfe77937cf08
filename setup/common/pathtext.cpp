/*
 * Thin wrappers over the platform converters between native path bytes, display UTF-8 and code
 * page 1252.
 */
#include "setup/common/pathtext.h"

#include "platform/cp1252.h"
#include "platform/paths.h"

namespace wizard {

std::string displayText(std::string_view native) { return platform::nativePath(native); }

std::string messageText(std::string_view native) {
    return platform::utf8ToCp1252(displayText(native));
}

std::string nativeName(std::string_view cp1252) { return platform::cp1252ToUtf8(cp1252); }

std::size_t shownLength(std::string_view text) {
    if (!platform::isUtf8(text)) return text.size();
    std::size_t length = 0;
    for (char c : text) {
        // Counts every byte that is not a continuation byte (10xxxxxx), so "Dänisch" counts 7
        // rather than 8.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;
    }
    return length;
}

}  // namespace wizard
