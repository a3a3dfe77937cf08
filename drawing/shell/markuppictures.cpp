#include "drawing/shell/markuppictures.h"

#include "drawing/output/paintimage.h"
#include "drawing/render/crosswordview.h"

namespace shell {

QImage markupPicture(const std::string& clue, const render::DrawSettings& settings,
                     int squarePixels) {
    render::CrosswordView view = render::newCrosswordView(settings);
    view.doc = document::Crossword(3, 1);
    view.doc.grid.at(2, 1) = document::KPoint(clue, 30, 0, 100, 0);
    view.zoom = 1.0;
    view.squeeze = 1.0;
    view.showSolution = 1;
    view.margin = 4;
    // Square height = client height x zoom / (rows + 2).
    return output::paintToImage(view, settings, squarePixels * 3, render::CursorMark::Hidden);
}

}  // namespace shell
