#pragma once
// A pattern as the user types it (UTF-8) searched in a pattern index: what the pattern fields
// of the word dialog and the clue editor and `Trelmo --pattern` share.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/words/patternindex.h"

namespace words {

// How many words a pattern field lists, and `--pattern` prints unless told otherwise.
inline constexpr std::size_t kPatternListMax = 200;

// The typed pattern as code page 1252 bytes in `bytes`; empty when it can be searched for,
// else why not (UTF-8): a character the code page lacks, or one that is neither a letter nor
// a pattern mark.
std::string patternFromUtf8(std::string_view typed, std::string& bytes);

struct PatternSearchResult {
    // Code page 1252, the best-scored first where the base has scores, else in its order.
    std::vector<std::string> words;
    bool more = false;   // more words match than were listed
    std::string status;  // one line for the user (UTF-8); empty for no pattern
};

// The words matching `typed`, at most `max`; a refused pattern lists nothing and says why.
PatternSearchResult searchPattern(const PatternIndex& index, std::string_view typed,
                                  std::size_t max = kPatternListMax);

}  // namespace words
