#pragma once
// The pattern index kept inside a word base file: table `pattern_index`, one row with the
// index's bytes. Triggers on the word table empty it whenever a word is added or removed, by
// the library or any other writer, so a kept index always matches the base's words; a base
// without it (an old one, one made by the word dialog, one just changed) gets it built from
// its words on first use and stored. Qt-free; opens its own SQLite connection per call.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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
