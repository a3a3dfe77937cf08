#pragma once
// Painting one crossword window's whole crossword on a surface: the cursor square, clue
// squares, solution letters, square lines with separators and frame, then the pictures.
// The screen, image export, series output and printing all paint through PaintGrid.
#include "crosswordview.h"
#include "drawsettings.h"
#include "drawsurface.h"
#include "fontdescription.h"
#include "metrics.h"

namespace render {

// Whether a paint marks the cursor square: the window marks it; image export, help pictures
// and every printout leave it out.
enum class CursorMark { Shown, Hidden };

// What a paint found: the square size it painted with, and the clue font it selected (the
// view's clue font with the settings' letter weight), which the clue editor's preview uses.
struct PaintResult {
    SquareSize square;
    FontDescription clueFont;
};

// Paints the crossword of `view` with `settings` on `surface`, all of it (the surface clips).
// `clientHeight` (pixels of the window's drawing area) sets the square size, cut to the
// drawable range when the zoom or squeeze would carry the grid beyond it.
PaintResult PaintGrid(const CrosswordView& view, const DrawSettings& settings, DrawSurface& surface,
                      int clientHeight, CursorMark cursor);

// The square size PaintGrid paints `view` with for `clientHeight`.
SquareSize paintedSquareSize(const CrosswordView& view, int clientHeight);

// Where PaintGrid lays out the clue text of the square in `column`, `row` (1-based): the size
// `a` and the top-left `x`, `y0` it hands the clue layout, and the square's own rectangle.
struct CluePlace {
    int a = 0, x = 0, y0 = 0;
    Rect square;
};
CluePlace cluePlaceOf(const SquareSize& size, int margin, int column, int row);

// The grid's size in pixels for `clientHeight`: columns x squareWidth + 2 by
// rows x squareHeight + 2, in 64 bits, with the square size it follows from.
struct GridSize {
    long long width = 0;
    long long height = 0;
    SquareSize square;
};
GridSize GridExtent(const CrosswordView& view, int clientHeight);

}  // namespace render
