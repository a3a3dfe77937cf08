#pragma once
// Where a clue square's text runs out of its square: the clue layout's own walk over the
// lines, measuring instead of drawing.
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

// The lines of `square` laid out exactly as LayOutClue(square, surface, settings, clueFont,
// a, x, y0) would draw them that run past the square's right edge or its bottom. Measures
// with the surface's fonts; draws nothing.
std::vector<LineOverflow> FindClueOverflow(const KPoint& square, DrawSurface& surface,
                                           const DrawSettings& settings,
                                           const FontDescription& clueFont, int a, int x, int y0);

}  // namespace render
