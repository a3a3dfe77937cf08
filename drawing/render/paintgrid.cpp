/*
 * Paints a crossword view onto a DrawSurface in a fixed order: the cursor fill, then clue text and
 * solution letters, then square lines and frame, then pictures, so each layer lies over the one
 * before. PaintGrid works out the square size once through paintedSquareSize, which cuts the size
 * from squareSizeFor to the drawable range, and hands it to every step. The solution font exists
 * only while letters are drawn: it is created and measured before drawLetters and deleted after.
 * GridExtent reports the size without that cut, in 64 bits.
 */
#include "paintgrid.h"

#include <algorithm>
#include <cmath>

#include "cluelayout.h"
#include "drawpictures.h"

namespace render {

namespace {

// Widths of the solution font, measured once per paint: 'A'..'Z' for the letters, and
// 0x5B..0x7F so that letters imported from plain grids are centred by their own glyphs.
constexpr unsigned char kFirstMeasured = 'A';
// From 'A' (0x41) to 0x7F inclusive this gives 63 measured widths.
constexpr unsigned char kLastMeasured = 0x7F;

struct LetterWidths {
    AbcWidth widths[kLastMeasured - kFirstMeasured + 1];

    const AbcWidth& of(unsigned char c) const {
        // Any code outside the measured range falls back to entry 0, the width of 'A'.
        if (c == 0xC6) return widths['W' - kFirstMeasured];  // Æ
        if (c < kFirstMeasured || c > kLastMeasured) return widths[0];
        return widths[c - kFirstMeasured];
    }
};

// Not cut to the drawable range; painting goes through paintedSquareSize instead.
SquareSize squareSizeOf(const CrosswordView& view, int clientHeight) {
    return squareSizeFor(clientHeight, view.zoom, view.squeeze, view.doc.grid.height());
}

void drawLetters(const CrosswordView& view, const DrawSettings& settings,
                 const FontDescription& clueFont, const SquareSize& size, DrawSurface& surface,
                 const LetterWidths& letterWidths, FontHandle solutionFont) {
    const document::Samling& grid = view.doc.grid;
    const int sw = size.width, sh = size.height, margin = view.margin;
    for (int c = 1; c <= grid.width(); ++c) {
        for (int r = 1; r <= grid.height(); ++r) {
            const document::KPoint& square = grid.at(c, r);
            // A clue square gets clue text in clueColour and never a solution letter, whatever
            // showSolution says.
            if (square.isClue) {
                surface.SetTextColor(settings.clueColour);
                const CluePlace place = cluePlaceOf(size, margin, c, r);
                LayOutClue(square, surface, settings, clueFont, place.a, place.x, place.y0);
                continue;
            }
            const char letter = square.Letter();
            // A letter of 0 marks an empty square, which draws nothing.
            if (!view.showSolution || letter == 0) continue;
            const FontHandle previous = surface.SelectFont(solutionFont);
            surface.SetTextColor(settings.solutionColour);
            const int advance = letterWidths.of(static_cast<unsigned char>(letter)).advance();
            // Centres by the glyph's advance, rounding halves up: sw 30 and advance 17 give
            // floor(6.5 + 0.5) = 7. The text top is the square's top.
            const int offset = static_cast<int>(std::floor((sw - advance) / 2.0 + 0.5));
            surface.TextOut((c - 1) * sw + margin + offset, (r - 1) * sh + margin,
                            std::string_view(&letter, 1));
            surface.SelectFont(previous);
        }
    }
}

// Square lines: the outer sides with the frame pen, inner segments with the line pen where
// the square before them keeps its separator line.
void drawLines(const CrosswordView& view, const SquareSize& square, DrawSurface& surface,
               int lineThickness) {
    const document::Samling& grid = view.doc.grid;
    const int columns = grid.width(), rows = grid.height();
    const int sw = square.width, sh = square.height, margin = view.margin;
    // A thickness from the settings file may be anything; no pen is wider than the range.
    lineThickness = std::min(lineThickness, kDrawableLimit);
    const PenHandle linePen = surface.CreatePen(kBlack, lineThickness);
    // The frame pen is two units wider than the line pen.
    const PenHandle framePen = surface.CreatePen(view.frameColour, lineThickness + 2);
    const PenHandle previous = surface.SelectPen(framePen);
    PenHandle selected = framePen;
    // Calls SelectPen only when the pen changes, tracking the current pen locally.
    auto use = [&](PenHandle pen) {
        if (pen != selected) surface.SelectPen(pen);
        selected = pen;
    };

    for (int k = 0; k <= columns; ++k) {
        const int x = k * sw + margin;
        // The outermost verticals always use the frame pen; inner ones are drawn square by square.
        if (k == 0 || k == columns) {
            use(framePen);
            surface.MoveTo(x, margin);
            surface.LineTo(x, rows * sh + margin);
            continue;
        }
        use(linePen);
        for (int j = 1; j <= rows; ++j) {
            // The square at column k is the one left of x = k × sw + margin.
            if (!grid.at(k, j).lineRight) continue;
            surface.MoveTo(x, (j - 1) * sh + margin);
            surface.LineTo(x, j * sh + margin);
        }
    }
    for (int k = 0; k <= rows; ++k) {
        const int y = k * sh + margin;
        if (k == 0 || k == rows) {
            use(framePen);
            surface.MoveTo(margin, y);
            surface.LineTo(columns * sw + margin, y);
            continue;
        }
        use(linePen);
        for (int c = 1; c <= columns; ++c) {
            // The square at row k is the one above y = k × sh + margin.
            if (!grid.at(c, k).lineBottom) continue;
            surface.MoveTo((c - 1) * sw + margin, y);
            surface.LineTo(c * sw + margin, y);
        }
    }

    // The previous pen goes back first because QtSurface's DeletePen leaves the selected pen
    // alone.
    surface.SelectPen(previous);
    surface.SelectWhiteBrush();
    surface.DeletePen(linePen);
    surface.DeletePen(framePen);
}

}  // namespace

PaintResult PaintGrid(const CrosswordView& view, const DrawSettings& settings, DrawSurface& surface,
                      int clientHeight, CursorMark cursor) {
    FontDescription clueFont = view.clueFont;
    // This weighted font goes back to the caller in PaintResult.
    clueFont.weight = settings.letterWeight;

    const SquareSize square = paintedSquareSize(view, clientHeight);
    FontDescription solution = view.solutionFont;
    solution.height = square.height;
    // Width 0 lets the font take its own width at the square's height.
    solution.width = 0;
    const FontHandle solutionFont = surface.CreateFont(solution);
    const FontHandle previousFont = surface.SelectFont(solutionFont);
    LetterWidths letterWidths;
    // Measured with the solution font selected, once per paint.
    surface.GetCharABCWidths(kFirstMeasured, kLastMeasured, letterWidths.widths);
    surface.SetTransparentText();

    if (cursor == CursorMark::Shown) {
        const int sw = square.width, sh = square.height, margin = view.margin;
        // The fill starts one pixel right of the square's left edge and is drawn before letters
        // and lines.
        surface.FillRect(
            Rect{(view.cursorColumn - 1) * sw + margin + 1, (view.cursorRow - 1) * sh + margin,
                 view.cursorColumn * sw + margin, view.cursorRow * sh + margin},
            kLtYellow);
    }

    drawLetters(view, settings, clueFont, square, surface, letterWidths, solutionFont);

    // Restores the earlier font before deleting, as DeleteFont skips the selected font.
    surface.SelectFont(previousFont);
    surface.DeleteFont(solutionFont);
    surface.SelectWhiteBrush();

    // A thickness of 0 or less draws no lines at all, frame included.
    if (settings.lineThickness > 0) drawLines(view, square, surface, settings.lineThickness);

    if (!view.doc.pictures.empty())
        DrawPictures(view.doc.pictures, surface, view.margin, square.width, square.height);
    return {square, clueFont};
}

SquareSize paintedSquareSize(const CrosswordView& view, int clientHeight) {
    const document::Samling& grid = view.doc.grid;
    return clampedToDrawableRange(squareSizeOf(view, clientHeight), grid.width(), grid.height(),
                                  view.margin);
}

CluePlace cluePlaceOf(const SquareSize& size, int margin, int column, int row) {
    const int sw = size.width, sh = size.height;
    const int left = (column - 1) * sw + margin, top = (row - 1) * sh + margin;
    // The size is the square height, and x is inset by sh / 20. With column 3, row 2, sw 30, sh 40
    // and margin 5: left 65, top 45, x 67, rectangle {65, 45, 95, 85}.
    return {sh, sh / 20 + left, top, Rect{left, top, column * sw + margin, row * sh + margin}};
}

GridSize GridExtent(const CrosswordView& view, int clientHeight) {
    const SquareSize square = squareSizeOf(view, clientHeight);
    // Multiplies in 64 bits so that large zooms cannot overflow int.
    return {view.doc.grid.width() * static_cast<long long>(square.width) + 2,
            view.doc.grid.height() * static_cast<long long>(square.height) + 2, square};
}

}  // namespace render
