#pragma once
// The word-base commands: "Word database" and "Information" on the run's word base, "Import
// word list" (a maker's list with its scores into that base), "Words in this crossword" (the
// review of the active window's solution words) and "Define filenames" (the files the review
// collects words into).
#include "drawing/shell/commandcontext.h"

namespace shell {

void wordDatabase(const CommandContext& c);
void wordInformation(const CommandContext& c);
void importWordList(const CommandContext& c);
void wordsInCrossword(const CommandContext& c);
void defineFilenames(const CommandContext& c);

}  // namespace shell
