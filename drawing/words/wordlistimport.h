#pragma once
// A maker's own word list into the open base: each word gets an entry (a new one without
// synonyms; an existing one keeps what it holds) and the list's score, which from then on
// outranks the scores the word lists give. A word the list gives without a score is new at
// kListScore and keeps its score when the base has it.
#include <functional>
#include <string>

#include "drawing/words/wordlistfile.h"

namespace words {

struct WordListSummary {
    long words = 0;     // entries the list gave
    long newWords = 0;  // of them not in the base before
    long badLines = 0;
    long firstBadLine = 0;
};

inline constexpr std::uint8_t kListScore = 50;

// "N words imported, M of them new", with the bad lines when there were any.
std::string importSummaryText(const WordListSummary& summary);

// Imports `list` into the base file at `basePath`, which the library must have open. False
// with `error` set when the base cannot be read or written (nothing is then kept).
bool importWordList(const WordList& list, const std::string& basePath, WordListSummary& summary,
                    std::string& error, const std::function<void(int percent)>& progress = {});

}  // namespace words
