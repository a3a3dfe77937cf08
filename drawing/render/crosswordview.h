#pragma once
// A crossword as its window shows it: the document plus the view state the painting reads.
// The shell's crossword window owns one; image export and printing paint through it too.
#include "drawing/document/crossword.h"
#include "drawsettings.h"
#include "fontdescription.h"

namespace render {

struct CrosswordView {
    document::Crossword doc;
    FontDescription solutionFont;
    FontDescription clueFont;
    double zoom = 1.09;
    int showSolution = 1;
    double squeeze = 1.0;
    int margin = 10;
    int cursorColumn = 1;  // 1-based
    int cursorRow = 1;
    Rgb frameColour = kBlack;
};

// The frame colour of every crossword window, and its margin around the grid.
constexpr Rgb kFrameRed{200, 0, 0};
constexpr int kWindowMargin = 10;

// A view as a new crossword window starts: the default document (the settings' default size),
// the settings' fonts, zoom (percent x 0.01), squeeze and showSolution, margin 10, the cursor
// on square 1,1 and the red frame. Every window, the command line and the help pictures
// start their views here.
CrosswordView newCrosswordView(const DrawSettings& settings);

}  // namespace render
