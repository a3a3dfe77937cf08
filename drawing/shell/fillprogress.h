#pragma once
// The grid filler run on a worker thread behind the modal "Fill grid" box: a bar of the most
// words placed at once, a line of what the search does, and Stop, which ends the search (the
// result then says Stopped). The box shows only when the search takes a while.
#include "drawing/words/fillproblem.h"
#include "drawing/words/fillsolver.h"
#include "drawing/words/patternindex.h"

class QWidget;

namespace shell {

// `options.stop` and `options.progress` are the box's own. `problem` and `index` must not
// change while it runs; the caller's thread waits in the box's event loop. Once `*stopAsked`
// (read on the caller's thread) is true, the search is stopped as Stop stops it. The search has
// ended when this returns, whatever ended the box's loop.
words::FillResult fillWithProgress(const words::FillProblem& problem,
                                   const words::PatternIndex& index, words::FillOptions options,
                                   QWidget* parent, const bool* stopAsked = nullptr);

}  // namespace shell
