#pragma once
// The clue editor's word look-up: a word from the grid or the look-up box loaded from the word
// base through the program's shared record, and what the editor shows of the entry.
#include <string>
#include <string_view>
#include <vector>

namespace words {
class SymBase;
}

namespace clue {

struct WordLookup {
    std::vector<std::string> synonyms;  // the record's non-empty synonyms, in record order
    std::string text;                   // the record's text, at most 999 characters
    std::string word;                   // the record's word
};

constexpr int kLookUpChars = 39;
constexpr int kLookUpTextChars = 999;

// What the "S e a r c h" button looks up from the look-up box: its first 39 characters with
// the small æ, ø and å made capitals.
std::string searchWordOf(std::string_view boxText);

// Loads the entry of `word` (its first 39 characters) into the shared record of `base` and
// reads it back. The record is not saved. Without a word base the result is the word alone.
WordLookup lookUpEntry(words::SymBase* base, std::string_view word);

}  // namespace clue
