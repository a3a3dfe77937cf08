#pragma once
// The plain word lists crossword makers trade: one entry a line, "WORD" or "WORD;SCORE"
// (score 0-100), UTF-8 or ISO 8859-1 (code page 1252 read alike), CR LF or LF. Spaces and
// hyphens are dropped as the pattern index drops them ("ICE-CREAM" is ICECREAM); empty lines
// are skipped; a line with a sign that is no letter, a word too long or a bad score is
// counted, never read. Also the exclusion files and the review's collect lists, which hold
// words without scores. Qt-free.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace words {

struct WordListEntry {
    std::string word;                   // upper-case code page 1252 letters
    std::optional<std::uint8_t> score;  // as the line gives it
};

struct WordList {
    std::vector<WordListEntry> entries;
    long badLines = 0;
    long firstBadLine = 0;  // 1-based; 0 when every line was read
};

WordList readWordList(std::string_view bytes);

// The words of the file at `path` (nullopt with `error` set when it cannot be read).
std::optional<WordList> readWordListFile(const std::string& path, std::string& error);

// Adds the words of the exclusion file at `path` to `words`; a file that is not there adds
// nothing when `mayBeMissing` (the review's collect list before anything was collected). False
// with `error` set when the file cannot be read.
bool addExcludedWords(const std::string& path, bool mayBeMissing, std::vector<std::string>& words,
                      std::string& error);

}  // namespace words
