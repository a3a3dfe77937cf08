#pragma once
// The pattern index kept inside a word base file: table `pattern_index`, one row with the
// index's bytes. Triggers on the word table empty it whenever a word is added or removed, by
// the library or any other writer, so a kept index always matches the base's words; a base
// without it (an old one, one made by the word dialog, one just changed) gets it built from
// its words on first use and stored. Qt-free; opens its own SQLite connection per call.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drawing/words/patternindex.h"

namespace words {

// The base's index: read when kept, else built from the base's words and kept (when the base
// cannot be written, e.g. a read-only file or one another program holds locked, the built
// index is still returned). nullopt with `error` set when the file is missing, is not a word
// base or cannot be read. Never creates the file.
std::optional<PatternIndex> loadPatternIndex(const std::string& wordBasePath, std::string& error);

// Builds the index from the base's words and keeps it, replacing any kept one: the end of an
// import. False with `error` set when the base cannot be read or written.
bool storePatternIndex(const std::string& wordBasePath, std::string& error);

// Gives every word of the base its merit from `meritOf` (called with the word's upper-case
// code page 1252 bytes), except the words whose score came from the maker's own word list, then
// builds and keeps the index, all in one transaction. False with `error` set when the base
// cannot be read or written (nothing changed then).
bool storeWordMerits(const std::string& wordBasePath,
                     const std::function<WordMerit(std::string_view word)>& meritOf,
                     std::string& error);

// A maker's own score for a word of the base; it stays until the maker's next list gives
// another.
struct OwnScore {
    std::string word;  // upper-case code page 1252, as the base keys it
    std::uint8_t score = 0;
};
// Keeps the maker's scores (the words' marks are cleared: the maker chose them), then builds
// and keeps the index, in one transaction. False with `error` set as above.
bool storeOwnScores(const std::string& wordBasePath, const std::vector<OwnScore>& scores,
                    std::string& error);

// The index of one base for a process that searches it again and again: loaded on first use,
// loaded again only when the kept index has changed (a save or delete since), so each search
// costs one small query.
class PatternIndexCache {
public:
    // The index of `wordBasePath`; null with `error` set when it cannot be had.
    std::shared_ptr<const PatternIndex> get(const std::string& wordBasePath, std::string& error);

private:
    std::string path_;
    std::int64_t stamp_ = 0;  // 0: the index could not be kept; fileState_ tells a change
    std::pair<std::int64_t, std::int64_t> fileState_{-1, -1};
    std::shared_ptr<const PatternIndex> index_;
};

}  // namespace words
