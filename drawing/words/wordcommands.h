#pragma once
// The word base's command-line work, shared by the drawing program's batch commands and the
// build's import tool. Paths are local file names; an empty base path means the base of the
// working directory.
#include <cstdio>
#include <string>

#include "drawing/words/patternindex.h"

namespace words {

// Imports the thesaurus file into the base (created when missing), with a progress line on
// `err` and a summary on `out`. 0 on success, 2 when the thesaurus or the base failed.
int importThesaurusCommand(const std::string& thesaurus, const std::string& base, FILE* out,
                           FILE* err);

// Prints the synonyms of `word` (UTF-8 as typed) one a line in UTF-8. 0 when the word has an
// entry, 1 when it has none, 2 when the base cannot be opened or read (a missing base is not
// created; a damaged one is reported on `err` and left as it is).
// Imports the maker's word list `list` (see wordlistimport.h) into the base (the working
// directory's when `base` is empty), made when missing. Progress and refusals on `err`, the
// summary on `out`. 0 done (bad lines counted), 2 when the list or the base cannot be read or
// written.
int importWordListCommand(const std::string& list, const std::string& base, FILE* out, FILE* err);

int synonymsCommand(const std::string& word, const std::string& base, FILE* out, FILE* err);

// Prints the words of the base that match `pattern` (UTF-8 as typed: letters, '?' for any one
// letter, '*' for any letters), in `order` (the best-scored first, or the base's order), at
// most `max`, one a line in UTF-8. 0 when
// some match, 1 when none does, 2 when the pattern is refused or the base cannot be read (said
// on `err`; a missing base is not created).
int patternCommand(const std::string& pattern, const std::string& base, std::size_t max,
                   PatternIndex::Order order, FILE* out, FILE* err);

}  // namespace words
