#include "drawing/shell/paintsurface.h"

#include "drawing/output/qtsurface.h"
#include "drawing/render/paintgrid.h"

namespace shell {

render::SquareSize PaintOnScreen(const render::CrosswordView& view,
                                 const render::DrawSettings& settings,
                                 render::PaintContext& context, QPainter& painter,
                                 const render::Rect& area, int clientHeight) {
    output::QtSurface surface(painter, area);
    return render::PaintGrid(view, settings, context, surface, area, clientHeight);
}

}  // namespace shell
