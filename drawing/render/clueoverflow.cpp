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
        const long long length = advance(line.text, surface);
        const long long cell = std::llabs(static_cast<long long>(line.font.height));
        long long right = 0, bottom = 0, extent = 0;
        if (line.font.escapement == kVerticalEscapement) {
            // Running downwards from (left, top), the cell lies to the left of `left`.
            right = line.left;
            bottom = line.top + length;
            extent = length;
        } else {
            long long left = line.left;
            // As the surface centres: the rest of the rectangle's width split, cut toward zero.
            if (line.centred) left += (line.right - line.left - length) / 2;
            right = left + length;
            bottom = line.top + cell;
            extent = cell;
        }
        LineOverflow found{line.line, LineOverflow::Edge::Bottom, line.top, clampPx(extent)};
        if (bottom > box_.bottom)
            found_.push_back(found);
        else if (right > box_.right) {
            found.edge = LineOverflow::Edge::Right;
            found_.push_back(found);
        }
    }

    std::vector<LineOverflow> take() { return std::move(found_); }

private:
    static long long advance(std::string_view text, DrawSurface& surface) {
        long long sum = 0;
        for (char c : text) {
            AbcWidth width;
            const auto code = static_cast<unsigned char>(c);
            surface.GetCharABCWidths(code, code, &width);
            sum += width.advance();
        }
        return sum;
    }

    const Rect box_;
    std::vector<LineOverflow> found_;
};

}  // namespace

std::vector<LineOverflow> findClueOverflow(const KPoint& square, DrawSurface& surface,
                                           const DrawSettings& settings,
                                           const FontDescription& clueFont, int a, int x, int y0) {
    const Rect box{x, y0, clampPx(static_cast<long long>(x) + a),
                   clampPx(static_cast<long long>(y0) + a)};
    return findClueOverflow(square, surface, settings, clueFont, a, x, y0, box);
}

std::vector<LineOverflow> findClueOverflow(const KPoint& square, DrawSurface& surface,
                                           const DrawSettings& settings,
                                           const FontDescription& clueFont, int a, int x, int y0,
                                           const Rect& box) {
    MeasuringSurface measuring(surface);
    OverflowObserver observer(box);
    LayOutClue(square, measuring, settings, clueFont, a, x, y0, &observer);
    return observer.take();
}

}  // namespace render
