#pragma once
// The legibility check of a whole crossword: every clue line that runs out of its square, with
// the squares placed as the window paints the grid.
#include <vector>

#include "clueoverflow.h"
#include "crosswordview.h"

namespace render {

struct SquareOverflow {
    int column = 0;  // 1-based, as the grid numbers them
    int row = 0;
    LineOverflow line;
};

// The clue font the window's paint hands the layout: the view's, with the letter weight.
FontDescription paintedClueFont(const CrosswordView& view, const DrawSettings& settings);

// The overflowing lines of every clue square of `view` at `clientHeight`, in reading order
// (rows top to bottom, squares left to right, lines in order). Measures with `surface`'s
// fonts and the clue font the window's paint hands the layout; draws nothing.
std::vector<SquareOverflow> findGridOverflow(const CrosswordView& view,
                                             const DrawSettings& settings, DrawSurface& surface,
                                             int clientHeight);

}  // namespace render
