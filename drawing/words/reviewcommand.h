#pragma once
// The "Words in this crossword" command without a window: the list is made and counted, the
// dialog runs, and on OK the marked words go into the collect files.
#include <functional>

#include "drawing/document/samling.h"
#include "drawing/words/collectfilenames.h"
#include "drawing/words/wordreview.h"

namespace words {

class SymBase;

// Runs the dialog on the review; true when it was closed with OK.
using RunReviewDialog = std::function<bool(WordReview&)>;

// Relations are looked up through `base` (none when it is null); a base that cannot be read
// is reported once and the dialog still runs. A collect file that cannot be opened is named
// in a message; the other file still gets its words.
void runWordReview(const document::Samling& grid, SymBase* base, const CollectFileNames& names,
                   const RunReviewDialog& runDialog);

// The message for a collect file that could not be opened.
std::string collectFileFailedText(const std::string& name);

}  // namespace words
