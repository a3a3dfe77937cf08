/*
 * Sets up a new window's view from the draw settings: a default-sized document, the settings'
 * fonts, zoom, solution flag and squeeze.
 */
#include "crosswordview.h"

namespace render {

CrosswordView newCrosswordView(const DrawSettings& settings) {
    CrosswordView view;
    view.doc = document::Crossword(settings.defaultWidth, settings.defaultHeight);
    view.solutionFont = settings.solutionFont;
    view.clueFont = settings.clueFont;
    // A zoom percent of 109 becomes 1.09.
    view.zoom = settings.zoomPercent * 0.01;
    view.showSolution = settings.showSolution;
    view.squeeze = settings.squeeze;
    view.margin = kWindowMargin;
    view.cursorColumn = 1;
    view.cursorRow = 1;
    view.frameColour = kFrameRed;
    return view;
}

}  // namespace render
