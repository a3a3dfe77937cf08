/*
 * Finds the clue lines that run out of their square by running the real clue layout on a
 * MeasuringSurface wrapped round the caller's surface, with an observer that measures each placed
 * line. OverflowObserver keeps one LineOverflow for each line past an edge of its box, in the
 * order the layout tells them; take moves the list out, so it is read once, after the layout has
 * run.
 */
#include "clueoverflow.h"

#include <cstdlib>
#include <string_view>

#include "measuringsurface.h"
#include "metrics.h"

namespace render {

namespace {

// Measures each line the layout places against the square's edges.
class OverflowObserver : public ClueLineObserver {
public:
    explicit OverflowObserver(const Rect& box) : box_(box) {}

    void line(const PlacedLine& line, DrawSurface& surface) override {
        const LineExtent ends = lineExtent(line, surface);
        // top is the line's own top and height its extent down the square, cut to the int range.
        if (const auto edge = edgePassed(ends, box_))
            found_.push_back({line.line, *edge, line.top, clampPx(ends.extent)});
    }

    std::vector<LineOverflow> take() { return std::move(found_); }

private:
    const Rect box_;
    std::vector<LineOverflow> found_;
};

}  // namespace

LineExtent lineExtent(const PlacedLine& line, DrawSurface& surface) {
    long long length = 0;
    // The width is the sum of each character's advance, asked of the surface one character code at
    // a time with the line's font selected.
    for (char c : line.text) {
        AbcWidth width;
        const auto code = static_cast<unsigned char>(c);
        surface.GetCharABCWidths(code, code, &width);
        length += width.advance();
    }
    if (line.font.escapement == kVerticalEscapement) {
        // Running downwards from (left, top), the cell lies to the left of `left`.
        return {line.left, line.top + length, length};
    }
    // The cell is the magnitude of the font height, so a negative height counts by its size.
    const long long cell = std::llabs(static_cast<long long>(line.font.height));
    long long left = line.left;
    // As the surface centres: the rest of the rectangle's width split, cut toward zero.
    if (line.centred) left += (line.right - line.left - length) / 2;
    return {left + length, line.top + cell, cell};
}

std::optional<LineOverflow::Edge> edgePassed(const LineExtent& ends, const Rect& box) {
    // Bottom is checked first, so a line past both edges is reported as Bottom.
    if (ends.bottom > box.bottom) return LineOverflow::Edge::Bottom;
    if (ends.right > box.right) return LineOverflow::Edge::Right;
    return std::nullopt;
}

std::vector<LineOverflow> findClueOverflow(const KPoint& square, DrawSurface& surface,
                                           const DrawSettings& settings,
                                           const FontDescription& clueFont, int a, int x, int y0) {
    // The edges are summed in 64 bits before they are cut to the int range.
    const Rect box{x, y0, clampPx(static_cast<long long>(x) + a),
                   clampPx(static_cast<long long>(y0) + a)};
    return findClueOverflow(square, surface, settings, clueFont, a, x, y0, box);
}

std::vector<LineOverflow> findClueOverflow(const KPoint& square, DrawSurface& surface,
                                           const DrawSettings& settings,
                                           const FontDescription& clueFont, int a, int x, int y0,
                                           const Rect& box) {
    // The measuring surface wraps the caller's surface, so the lines are measured with the fonts
    // the layout selects on it.
    MeasuringSurface measuring(surface);
    OverflowObserver observer(box);
    LayOutClue(square, measuring, settings, clueFont, a, x, y0, &observer);
    return observer.take();
}

}  // namespace render
