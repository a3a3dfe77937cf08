#pragma once
// Fills the open word base from a thesaurus file: each headword with its synonyms, in code
// page 1252 and upper case, within the record's limits. Entries already in the base keep what
// they hold and gain the synonyms they lack.
#include <functional>
#include <string>
#include <string_view>

namespace words {

class WordScores;

struct ImportSummary {
    long words = 0;            // entries written
    long synonyms = 0;         // synonyms added to them
    long skippedWords = 0;     // headwords too long or with letters outside code page 1252
    long skippedSynonyms = 0;  // synonyms too long, outside the code page, or past 200
};

// Called with the percentage read, each time it grows.
using ImportProgress = std::function<void(int percent)>;

// Imports the thesaurus held in `bytes` into the open base, in one transaction. False with
// `error` set when the encoding is unknown or the base could not be written (nothing is then
// kept). `scores`, when given, learns the letter case of the headwords and synonyms.
bool importThesaurus(std::string_view bytes, ImportSummary& summary, std::string* error,
                     const ImportProgress& progress = {}, WordScores* scores = nullptr);

// The same for the file at `path`.
bool importThesaurusFile(const std::string& path, ImportSummary& summary, std::string* error,
                         const ImportProgress& progress = {}, WordScores* scores = nullptr);

}  // namespace words
