#pragma once
// Where a clue square's text runs out of its square: the clue layout's own walk over the
// lines, measuring instead of drawing.
#include <optional>
#include <vector>

#include "cluelayout.h"

namespace render {

struct LineOverflow {
    enum class Edge { Right, Bottom };
    int line = 0;  // 1-based line number, as LineAt counts
    Edge edge = Edge::Right;
    int top = 0;  // the line's top and height in the surface's pixels, for a mark beside it
    int height = 0;
    bool operator==(const LineOverflow&) const = default;
};

// Where a placed line ends: its right edge and its bottom in the surface's pixels, and its
// extent down the square (its cell height, or its length when it runs downwards). Measured with
// the line's font, selected on `surface`.
struct LineExtent {
    long long right = 0;
    long long bottom = 0;
    long long extent = 0;
};
LineExtent lineExtent(const PlacedLine& line, DrawSurface& surface);
// The edge of `box` a line of that extent runs past: the bottom before the right edge.
std::optional<LineOverflow::Edge> edgePassed(const LineExtent& ends, const Rect& box);

// The lines of `square` laid out exactly as LayOutClue(square, surface, settings, clueFont,
// a, x, y0) would draw them that run past the square's right edge or its bottom. Measures
// with the surface's fonts; draws nothing (also where the square lies outside the surface's
// painted area). Only text lines count: the markup elements reach into the neighbouring
// squares on purpose. A line's width is the sum of its characters' advances; its height the
// cell height of its font. A line that runs past the bottom is reported so, whether or not it
// also runs past the right edge; a centred line wider than its centring rectangle (which cuts
// it) runs past the right edge; vertical text (after the markup 0xA3) runs past the bottom
// when its length does. In line order.
std::vector<LineOverflow> findClueOverflow(const KPoint& square, DrawSurface& surface,
                                           const DrawSettings& settings,
                                           const FontDescription& clueFont, int a, int x, int y0);

// The same against the square's own rectangle `box` (right and bottom are its edges) where
// it is not the layout's (x, y0, x + a, y0 + a): the grid starts a square's text a/20 inside
// its left edge, and a squeezed square is narrower or wider than it is high.
std::vector<LineOverflow> findClueOverflow(const KPoint& square, DrawSurface& surface,
                                           const DrawSettings& settings,
                                           const FontDescription& clueFont, int a, int x, int y0,
                                           const Rect& box);

}  // namespace render
