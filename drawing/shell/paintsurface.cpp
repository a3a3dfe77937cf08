/*
 * Wraps the painter in a Qt surface limited to the area and hands it to the shared grid painting,
 * returning that result unchanged.
 */
#include "drawing/shell/paintsurface.h"

#include "drawing/render/qt/qtsurface.h"

namespace shell {

render::PaintResult paintOnScreen(const render::CrosswordView& view,
                                  const render::DrawSettings& settings, QPainter& painter,
                                  const render::Rect& area, int clientHeight,
                                  render::CursorMark cursor) {
    render::QtSurface surface(painter, area);
    return render::PaintGrid(view, settings, surface, clientHeight, cursor);
}

}  // namespace shell
