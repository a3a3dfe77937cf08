#pragma once
// Editing on a crossword window's grid, free of any toolkit: cursor keys, typing, clearing,
// separators, size, turning and the texts of the zoom and size prompts. The window calls
// these and then scrolls by the returned request and repaints.
#include <functional>
#include <optional>
#include <string>

#include "drawing/render/crosswordview.h"
#include "drawing/render/metrics.h"
#include "drawing/shell/dialogs.h"

namespace shell {

constexpr int kScrollUnit = 15;  // pixels per scroll step, both directions

// The window's scroll position (in units), drawing-area size (pixels) and the square size of
// its last paint, which the scrolling measures with.
struct Viewport {
    int scrollX = 0;
    int scrollY = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    render::SquareSize square;
};

// What typing keeps between keys, apart from the document's view: the typing direction (the
// cursor keys set it) and whether a typed letter moves the cursor on.
struct EditingState {
    int typeDown = 0;
    int autoAdvance = 1;
};

// Scroll by this many units; 0 = no scroll.
struct ScrollRequest {
    int dx = 0;
    int dy = 0;
};

enum class GridKey { Left, Right, Up, Down, PageUp, PageDown, Delete, Backspace };

// Moves the cursor, switches the typing direction, clears squares as each key does.
ScrollRequest pressKey(render::CrosswordView& view, EditingState& editing, GridKey key,
                       const Viewport& port);

enum class Typed { Stored, Refused, Ignored };
// A typed character: letters (stored upper-case) and the space go into the cursor square and
// the cursor moves on; a clue square refuses (the caller beeps); other characters are
// ignored. Sets `modified` for letters and the space, refused ones included.
Typed typeCharacter(render::CrosswordView& view, const EditingState& editing, char c,
                    const Viewport& port, ScrollRequest& scroll);

// Letter square -> a space; clue square unchanged. Sets `modified`.
void clearCursorSquare(render::CrosswordView& view);

// The square under a point of the grid's coordinates (scroll already added) for squares of
// `square`'s size, or nothing.
struct Square {
    int column;
    int row;
};
std::optional<Square> squareAt(const render::CrosswordView& view, const render::SquareSize& square,
                               int x, int y);

// The separator dialog preselects what reverses the square's present lines.
SeparatorTrans separatorPreset(const document::KPoint& square);
void applySeparators(document::KPoint& square, const SeparatorTrans& trans);

// Transposes the grid (columns and rows exchanged). Sets `modified`.
void turnGrid(render::CrosswordView& view);
// New size through Resize; sets `modified`.
void resizeGrid(render::CrosswordView& view, int width, int height);
// Pulls the cursor back inside the grid after it shrank or turned.
void keepCursorInside(render::CrosswordView& view);

// The zoom prompt's text: "%d.%d" of trunc(zoom x 100) and trunc(zoom x 10000) mod 100.
std::string zoomText(double zoom);

// The size dialog and its loop: repeats after a refused width or height (1..100 each) with
// the message "Wrong input". Gives the accepted size, or nothing on Cancel. `onOk` runs at
// every OK, before the check.
struct GridSize {
    int width;
    int height;
};
std::optional<GridSize> askSize(GridDialogs& d, int width, int height,
                                const std::function<void()>& onOk);

// A thickness prompt (at most 3 characters, starting from `setting`): the value read is taken
// when it lies in [low, high]; otherwise, and on Cancel, `setting` stays.
void askThickness(Prompter& d, const char* title, const char* text, int& setting, int low,
                  int high);

// The scroll ranges (in units) of a new window for the default size of new crosswords.
Square initialScrollRange(int defaultWidth, int defaultHeight);

}  // namespace shell
