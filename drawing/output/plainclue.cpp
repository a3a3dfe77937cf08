#include "drawing/output/plainclue.h"

#include <cstddef>

#include "drawing/document/letters.h"

namespace output {

namespace {

constexpr std::size_t kMaxPlainClue = 199;
constexpr std::string_view kClueSeparator = "|_";

// The character at `i`, or 0 past the end, as the text's terminating NUL reads.
char at(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

}  // namespace

PlainClue makePlainClue(std::string_view text, int n) {
    std::size_t start = 0;
    if (n == 2) {
        const std::size_t separator = text.find(kClueSeparator);
        if (separator == std::string_view::npos) return {" ", true};
        start = separator + kClueSeparator.size();
    }
    const char first = at(text, start);
    if (first == '\0' || first == '_') return {" ", true};

    PlainClue clue;
    for (std::size_t i = start; clue.text.size() < kMaxPlainClue; ++i) {
        const char c = at(text, i);
        if (c == '\0' || c == '_') break;
        if (c == '-') continue;
        if (c == '\r' || c == '\n') {
            // A line end inside the text would end the clue file's line and shift every
            // later clue onto the wrong position: it parts words as a space instead.
            if (i > start && document::IsLetter(text[i - 1])) clue.text += ' ';
            continue;
        }
        if (c != '|') {
            clue.text += c;
            continue;
        }
        const char next = at(text, i + 1);
        const auto nextCode = static_cast<unsigned char>(next);
        if (document::IsLetter(next) || nextCode <= 9) {
            // A line break inside a clue: the words either side stay apart.
            if (i > 0 && document::IsLetter(text[i - 1])) clue.text += ' ';
        } else if (next == '_') {
            break;
        } else {
            ++i;
        }
    }
    return clue;
}

}  // namespace output
