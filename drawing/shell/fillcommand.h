#pragma once
// "Fill grid" (Extra menu): the active window's empty letter squares filled with words of the
// run's word base, so that every run of two or more letters across and down is a word of it
// and none stands twice. Letters already in the grid stay. The search runs behind a progress
// box with Stop; a fill is one undo step, and nothing changes without one.
#include "drawing/shell/commandcontext.h"

namespace shell {

void fillGrid(const CommandContext& c);

}  // namespace shell
