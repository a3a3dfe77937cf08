#include "drawing/shell/paintsurface.h"

#include "drawing/output/qtsurface.h"
#include "drawing/render/paintgrid.h"
#include "platform/messages.h"

namespace shell {

render::SquareSize PaintOnScreen(const render::CrosswordView& view,
                                 const render::DrawSettings& settings,
                                 render::PaintContext& context, QPainter& painter,
                                 const render::Rect& area, int clientHeight) {
    output::QtSurface surface(painter, area);
    return render::PaintGrid(view, settings, context, surface, area, clientHeight);
}

bool DrawableOrSay(int clientHeight, double zoom, double squeeze, int columns, int rows, int margin,
                   const char* caption) {
    const render::SquareSize size = render::SquareSizeFor(clientHeight, zoom, squeeze, rows);
    if (render::FitsDrawableRange(size, columns, rows, margin)) return true;
    platform::showMessage("The crossword would be too large to draw; the value is not taken.",
                          caption, platform::Icon::Exclamation);
    return false;
}

}  // namespace shell
