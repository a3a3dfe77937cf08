#pragma once
// The word-base commands: "Word database" and "Information" on the run's word base, "Words in
// this crossword" (the review of the active window's solution words) and "Define filenames"
// (the files the review collects words into).
#include "drawing/shell/commandcontext.h"

namespace shell {

void WordDatabase(const CommandContext& c);
void WordInformation(const CommandContext& c);
void WordsInCrossword(const CommandContext& c);
void DefineFilenames(const CommandContext& c);

}  // namespace shell
