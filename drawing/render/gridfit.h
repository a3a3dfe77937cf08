#pragma once
// Fitting the clue text of a whole crossword (fitclue.h), each clue square at the place the
// window's paint gives it.
#include <string>
#include <vector>

#include "crosswordview.h"
#include "fitclue.h"

namespace render {

enum class FitScope {
    EveryClue,    // every clue square with text (the grid command)
    Overflowing,  // only those with a line that runs out of its square (the command line)
};

struct SquareRefusal {
    int column = 0;  // 1-based
    int row = 0;
    ClueFit fit;
};

struct GridFit {
    int changed = 0;                     // squares whose layout the fit changed
    std::vector<SquareRefusal> refused;  // in reading order; these squares are unchanged
};

// "column,row: " and the refusal's text (code page 1252).
std::string refusalLine(const SquareRefusal& refused);

// Fits the clue squares of `view` in `scope` as a window `clientHeight` pixels high paints them,
// measuring with `surface`'s fonts and the clue font the window's paint hands the layout. Other
// squares stay as they were, byte for byte.
GridFit fitGrid(CrosswordView& view, const DrawSettings& settings, DrawSurface& surface,
                int clientHeight, FitScope scope);

}  // namespace render
