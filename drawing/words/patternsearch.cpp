#include "drawing/words/patternsearch.h"

#include <algorithm>
#include <cctype>

#include "platform/cp1252.h"

namespace words {

std::string patternFromUtf8(std::string_view typed, std::string& bytes) {
    // A character the code page lacks would come back as the replacement, which is also the
    // mark for any letter; such a pattern can match no word of the base.
    const bool ascii = std::all_of(typed.begin(), typed.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    bytes = platform::cp1252FromUtf8IfExact(typed);
    if (!platform::isUtf8(typed) || (!ascii && bytes == typed)) {
        bytes.clear();
        return "the pattern holds a character no word of the base has";
    }
    return PatternIndex::patternError(bytes);
}

PatternSearchResult searchPattern(const PatternIndex& index, std::string_view typed,
                                  std::size_t max) {
    PatternSearchResult result;
    if (typed.empty()) return result;
    std::string bytes;
    if (auto refused = patternFromUtf8(typed, bytes); !refused.empty()) {
        refused[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(refused[0])));
        result.status = refused;
        return result;
    }
    // One more than listed tells whether the list is complete.
    result.words = index.match(bytes, max + 1, PatternIndex::Order::Score);
    result.more = result.words.size() > max;
    if (result.more) result.words.pop_back();
    const std::size_t n = result.words.size();
    result.status = n == 0        ? "No word matches"
                    : result.more ? "The first " + std::to_string(n) + " words"
                    : n == 1      ? "1 word"
                                  : std::to_string(n) + " words";
    return result;
}

}  // namespace words
