#pragma once
// Painting a crossword window on the screen through the one grid painting of the program.
#include <QPainter>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/drawsurface.h"
#include "drawing/render/metrics.h"
#include "drawing/render/paintcontext.h"

namespace shell {

// Paints `area` (grid coordinates; the painter is already translated by the scroll offset)
// for a drawing area `clientHeight` pixels high. Returns the square size painted with.
render::SquareSize PaintOnScreen(const render::CrosswordView& view,
                                 const render::DrawSettings& settings,
                                 render::PaintContext& context, QPainter& painter,
                                 const render::Rect& area, int clientHeight);

}  // namespace shell
