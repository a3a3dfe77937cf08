#pragma once
// Painting a crossword window on the screen through the one grid painting of the program.
#include <QPainter>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/drawsurface.h"
#include "drawing/render/paintgrid.h"

namespace shell {

// Paints `area` (grid coordinates; the painter is already translated by the scroll offset)
// for a drawing area `clientHeight` pixels high. Returns what the paint found.
render::PaintResult paintOnScreen(const render::CrosswordView& view,
                                  const render::DrawSettings& settings, QPainter& painter,
                                  const render::Rect& area, int clientHeight,
                                  render::CursorMark cursor);

}  // namespace shell
