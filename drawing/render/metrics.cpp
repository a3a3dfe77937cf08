#include "metrics.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace render {

namespace {
constexpr int kLastEntry = document::kLayoutEntries - 1;

// Applies `step` to `entry`, or to every entry for line 0.
template <typename Step>
void forEntries(int line, int entry, Step step) {
    if (line == 0) {
        for (int e = 0; e <= kLastEntry; ++e) step(e);
    } else {
        step(entry);
    }
}
}  // namespace

// Truncates toward zero. NaN gives 0, and values outside the int range saturate, so the cast
// always stays defined.
int truncPx(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

int roundPx(double value) { return truncPx(std::round(value)); }

int clampPx(long long value) {
    return static_cast<int>(std::clamp<long long>(value, -kDrawableLimit, kDrawableLimit));
}

int squareHeightFor(int clientHeight, double zoom, int rows) {
    // Example: client height 600, zoom 1.0 and 10 rows give 600 / 12 = 50.
    return truncPx(clientHeight * zoom / (rows + 2));
}

int squareWidthFor(int squareHeight, double squeeze) { return truncPx(squareHeight * squeeze); }

SquareSize squareSizeFor(int clientHeight, double zoom, double squeeze, int rows) {
    const int height = squareHeightFor(clientHeight, zoom, rows);
    return {height, squareWidthFor(height, squeeze)};
}

namespace {
// The largest magnitude of a square size whose `count` squares stay in the drawable range.
long long maxSquare(int count, int margin) {
    // The room left after the margin's magnitude and 2 pixels is shared among at least one square,
    // so a zero count never divides by zero. A margin past the limit gives 0.
    const long long room = kDrawableLimit - std::llabs(static_cast<long long>(margin)) - 2;
    return std::max(0LL, room / std::max(1, count));
}
}  // namespace

bool fitsDrawableRange(const SquareSize& size, int columns, int rows, int margin) {
    return std::llabs(size.width) <= maxSquare(columns, margin) &&
           std::llabs(size.height) <= maxSquare(rows, margin);
}

SquareSize clampedToDrawableRange(const SquareSize& size, int columns, int rows, int margin) {
    const long long w = maxSquare(columns, margin), h = maxSquare(rows, margin);
    // The width is bounded by the column count and the height by the row count, each clamped
    // separately.
    return {static_cast<int>(std::clamp<long long>(size.height, -h, h)),
            static_cast<int>(std::clamp<long long>(size.width, -w, w))};
}

int layoutEntry(int line) { return std::clamp(line - 1, 0, kLastEntry); }
int heightEntry(int line) { return std::clamp(line, 0, kLastEntry); }

int RaisePx(const RelaFont& layout, int size, int line) {
    return truncPx(size * layout.lineRaise[layoutEntry(line)]);
}

int LineHeightPx(const RelaFont& layout, int size, int line) {
    // lineHeight is a percentage of the square size, and adding 0.5 rounds positive values: size
    // 50 at 12.5 gives 6.25 + 0.5, which truncates to 6.
    return truncPx(size * layout.lineHeight[heightEntry(line)] * 0.01 + 0.5);
}

int FontWidthPx(const RelaFont& layout, int size, int line) {
    const int e = layoutEntry(line);
    return truncPx(size * layout.lineHeight[e] * 0.01 * layout.widthRatio[e] + 0.5);
}

LineFontSize clueFontSize(const RelaFont& layout, const FontDescription& base, int size, int line,
                          double fontSqueeze) {
    LineFontSize result;
    // The factor 0.05 makes a base font height of 20 keep the line height unchanged, since 20 ×
    // 0.05 = 1.
    const double height =
        static_cast<double>(LineHeightPx(layout, size, line)) * base.height * 0.05;
    result.height = clampPx(truncPx(height));
    // The unrounded product is kept so that fontServes compares against it and not the truncated
    // width.
    result.widthProduct = static_cast<double>(FontWidthPx(layout, size, line)) * fontSqueeze * 0.01;
    result.width = clampPx(truncPx(result.widthProduct));
    return result;
}

FontDescription clueFontOfLine(const RelaFont& layout, const FontDescription& base, int size,
                               int line, double fontSqueeze) {
    const LineFontSize wanted = clueFontSize(layout, base, size, line, fontSqueeze);
    FontDescription font = base;
    font.height = wanted.height;
    font.width = wanted.width;
    return font;
}

bool fontServes(const FontDescription& inUse, const LineFontSize& wanted) {
    // The width must equal the unrounded product, so a font matches only when that product is a
    // whole number.
    return inUse.height == wanted.height && inUse.width == wanted.widthProduct;
}

void ScaleHeight(RelaFont& layout, int line, double factor) {
    forEntries(line, heightEntry(line), [&](int e) { layout.lineHeight[e] *= factor; });
}

void ScaleWidth(RelaFont& layout, int line, double factor) {
    forEntries(line, layoutEntry(line), [&](int e) {
        // An entry still at the standard width is switched to an explicit standard ratio first.
        // The factor applies only from a later call.
        if (layout.widthSet[e] == 0) {
            layout.widthSet[e] = 1;
            layout.widthRatio[e] = document::kDefaultWidthRatio;
        } else {
            layout.widthRatio[e] *= factor;
        }
    });
}

void ResetWidth(RelaFont& layout, int line) {
    forEntries(line, layoutEntry(line), [&](int e) {
        layout.widthSet[e] = 0;
        layout.widthRatio[e] = document::kDefaultWidthRatio;
    });
}

void ShiftRaise(RelaFont& layout, int line, double delta) {
    forEntries(line, layoutEntry(line), [&](int e) { layout.lineRaise[e] += delta; });
}

void SetRaise(RelaFont& layout, int size, int pixels, int line) {
    // The shift is stored as a share of the square size: 5 pixels at size 50 give 0.1.
    const double raise = static_cast<double>(pixels) / static_cast<double>(size);
    forEntries(line, layoutEntry(line), [&](int e) { layout.lineRaise[e] = raise; });
}

}  // namespace render
