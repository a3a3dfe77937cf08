/*
 * Paints a 13 by 10 crossword onto a RecordingSurface and checks the recorded lines, fills, texts
 * and bitmap stretches by their coordinates. At a client height of 600 with a margin of 10, the
 * fixture's view gives 50-pixel squares. Column c therefore begins at 10 + 50·(c−1), and the grid
 * spans x 10 to 660 and y 10 to 510. Each test changes the view, the settings or the surface,
 * calls paint(), and reads both the surface record and the square size and clue font that
 * PaintGrid returns. surface_.problems() confirms that every pen and font made was deleted and
 * deselected. Later tests cover picture placement and views whose zoom, squeeze or line thickness
 * push sizes beyond the int range.
 */
#include "drawing/render/paintgrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/render/drawpictures.h"
#include "drawing/render/testsupport/recordingsurface.h"

namespace render {
namespace {

using Kind = RecordingSurface::Kind;
using Line = RecordingSurface::Line;

class PaintGridTest : public ::testing::Test {
protected:
    PaintGridTest() {
        view_.doc = document::Crossword(13, 10);
        view_.zoom = 1.0;
        view_.squeeze = 1.0;
        view_.margin = 10;
    }
    // The client height is fixed at 600, and by default the cursor is shown, as it is on screen.
    void paint(CursorMark cursor = CursorMark::Shown) {
        const PaintResult result = PaintGrid(view_, settings_, surface_, 600, cursor);
        used_ = result.square;
        clueFont_ = result.clueFont;
    }
    // Matches exact endpoints, so a segment recorded in the opposite direction would not be found.
    std::vector<Line> linesAt(int x1, int y1, int x2, int y2) const {
        std::vector<Line> found;
        for (const Line& line : surface_.lines())
            if (line.x1 == x1 && line.y1 == y1 && line.x2 == x2 && line.y2 == y2)
                found.push_back(line);
        return found;
    }
    DrawSettings settings_;
    SquareSize used_;
    FontDescription clueFont_;
    CrosswordView view_;
    RecordingSurface surface_;
};

TEST_F(PaintGridTest, FrameAndSquareLinesAtTheirCoordinates) {
    view_.frameColour = Rgb{200, 0, 0};
    settings_.lineThickness = 2;
    paint();
    EXPECT_EQ(used_.height, 50);
    EXPECT_EQ(used_.width, 50);
    const Rgb frame{200, 0, 0};
    // Each frame side is one line drawn in the frame colour at twice the line thickness. Inner
    // lines are drawn square by square, one 50-pixel black segment each, at the plain thickness.
    EXPECT_EQ(linesAt(10, 10, 10, 510), (std::vector<Line>{{10, 10, 10, 510, frame, 4}}));
    EXPECT_EQ(linesAt(660, 10, 660, 510), (std::vector<Line>{{660, 10, 660, 510, frame, 4}}));
    EXPECT_EQ(linesAt(10, 10, 660, 10), (std::vector<Line>{{10, 10, 660, 10, frame, 4}}));
    EXPECT_EQ(linesAt(10, 510, 660, 510), (std::vector<Line>{{10, 510, 660, 510, frame, 4}}));
    EXPECT_EQ(linesAt(60, 10, 60, 60), (std::vector<Line>{{60, 10, 60, 60, kBlack, 2}}));
    EXPECT_EQ(linesAt(610, 460, 660, 460), (std::vector<Line>{{610, 460, 660, 460, kBlack, 2}}));
    // 4 frame sides, 12 inner columns x 10 rows, 9 inner rows x 13 columns.
    EXPECT_EQ(surface_.lines().size(), 4u + 120u + 117u);
    EXPECT_EQ(surface_.problems(), std::vector<std::string>{});
}

TEST_F(PaintGridTest, SeparatorsLeaveExactlyTheirSegmentOut) {
    // The right edge of column 3 is x = 10 + 3·50 = 160, and row 4 spans y 160 to 210. The bottom
    // edge of row 2 is y = 110, and column 5 spans x 210 to 260.
    view_.doc.grid.at(3, 4).lineRight = 0;   // vertical line 3, row 4
    view_.doc.grid.at(5, 2).lineBottom = 0;  // horizontal line 2, column 5
    view_.doc.grid.at(13, 1).lineRight = 0;  // the frame is never interrupted
    view_.doc.grid.at(1, 10).lineBottom = 0;
    paint();
    EXPECT_TRUE(linesAt(160, 160, 160, 210).empty());
    EXPECT_EQ(linesAt(160, 110, 160, 160).size(), 1u);
    EXPECT_EQ(linesAt(160, 210, 160, 260).size(), 1u);
    EXPECT_TRUE(linesAt(210, 110, 260, 110).empty());
    EXPECT_EQ(linesAt(160, 110, 210, 110).size(), 1u);
    EXPECT_EQ(linesAt(660, 10, 660, 510).size(), 1u);
    EXPECT_EQ(linesAt(10, 510, 660, 510).size(), 1u);
    // There is one segment fewer in each direction, and the frame still counts 4.
    EXPECT_EQ(surface_.lines().size(), 4u + 119u + 116u);
}

TEST_F(PaintGridTest, NoLinesAtThicknessZeroButMarkupStays) {
    settings_.lineThickness = 0;
    view_.doc.grid.at(2, 2).MakeClue("_");
    paint();
    // At thickness 0 the grid lines vanish completely; the one remaining line comes from the clue
    // text's markup.
    ASSERT_EQ(surface_.lines().size(), 1u);
    EXPECT_EQ(surface_.lines()[0].width, 0);  // drawn one pixel wide
}

struct CursorCase {
    const char* name;
    CursorMark cursor;
    bool filled;
};

class CursorTest : public PaintGridTest, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(CursorTest, HighlightOnlyOnTheScreen) {
    view_.cursorColumn = 3;
    view_.cursorRow = 2;
    paint(GetParam().cursor);
    const auto fills = surface_.opsOf(Kind::FillRect);
    if (!GetParam().filled) {
        EXPECT_TRUE(fills.empty());
        return;
    }
    ASSERT_EQ(fills.size(), 1u);
    // Column 3, row 2 covers x 110 to 160 and y 60 to 110, and the fill's left edge sits one pixel
    // inside.
    EXPECT_EQ(fills[0].rect, (Rect{111, 60, 160, 110}));
    EXPECT_EQ(fills[0].colour, kLtYellow);
}

INSTANTIATE_TEST_SUITE_P(Modes, CursorTest,
                         ::testing::Values(CursorCase{"screen", CursorMark::Shown, true},
                                           CursorCase{"printOrExport", CursorMark::Hidden, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(PaintGridTest, LettersAreCentredByTheirWidths) {
    view_.squeeze = 0.5;  // squares 25 wide
    // Each triple is the space before, the glyph width and the space after. Their sum is centred
    // in the 25-pixel square, with halves rounded upward: (25 − 32) / 2 = −3.5 gives −3, (25 − 14)
    // / 2 = 5.5 gives 6 and (25 − 5) / 2 = 10.
    surface_.charWidths['A'] = {2, 10, 2};
    surface_.charWidths['W'] = {1, 30, 1};
    surface_.charWidths['b'] = {0, 5, 0};
    view_.doc.grid.at(1, 1).MakeLetter('W');     // (25 − 32) / 2 = −3.5 → −3
    view_.doc.grid.at(2, 1).MakeLetter('\xC6');  // Æ: the widths of W
    view_.doc.grid.at(3, 1).MakeLetter('\xD8');  // Ø: the widths of A
    view_.doc.grid.at(4, 1).MakeLetter('b');     // its own widths
    view_.doc.grid.at(5, 1).MakeLetter('A');
    paint();
    const auto& texts = surface_.texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].x, 10 - 3);
    EXPECT_EQ(texts[1].x, 35 - 3);
    EXPECT_EQ(texts[2].x, 60 + 6);
    EXPECT_EQ(texts[3].x, 85 + 10);
    EXPECT_EQ(texts[4].x, 110 + 6);
    // Letters sit at the top of their square in a font as tall as the square, with width 0.
    for (const auto& text : texts) {
        EXPECT_EQ(text.y, 10);
        EXPECT_EQ(text.font.height, 50);
        EXPECT_EQ(text.font.width, 0);
    }
}

TEST_F(PaintGridTest, CluesOnSquareHeightAndLettersOnlyWithSolution) {
    view_.squeeze = 0.5;
    // With showSolution at 0 the letter Q is not drawn, so the clue is the only text.
    view_.showSolution = 0;
    view_.doc.grid.at(1, 1).MakeLetter('Q');
    view_.doc.grid.at(3, 2).MakeClue("AB");
    view_.clueFont.weight = 900;
    settings_.letterWeight = 300;
    paint();
    ASSERT_EQ(surface_.texts().size(), 1u);
    const auto& clue = surface_.texts()[0];
    EXPECT_EQ(clue.text, "AB");
    // The clue's x is an inset of 50 / 20 = 2 taken from the square height, plus 2·25 for two
    // columns, plus the margin, giving 62; its y is the top of row 2.
    EXPECT_EQ(clue.x, 50 / 20 + 2 * 25 + 10);
    EXPECT_EQ(clue.y, 60);
    EXPECT_EQ(clue.font.height, 23);  // 45 percent of the square height 50, rounded
    // The clue is drawn at settings_.letterWeight, not at the view's clue font weight of 900, and
    // the returned clue font agrees.
    EXPECT_EQ(clue.font.weight, 300);
    EXPECT_EQ(clueFont_.weight, 300);
    EXPECT_EQ(surface_.problems(), std::vector<std::string>{});
}

TEST_F(PaintGridTest, CluesOutsideTheVisibleAreaAreSkipped) {
    view_.doc.grid.at(1, 1).MakeClue("AB");
    view_.doc.grid.at(13, 10).MakeClue("CD");
    surface_.visibleArea = Rect{0, 0, 100, 100};
    paint();
    // The clue in column 13, row 10 lies far outside the 100 by 100 visible area, so only the clue
    // at (1,1) is drawn.
    ASSERT_EQ(surface_.texts().size(), 1u);
    EXPECT_EQ(surface_.texts()[0].text, "AB");
}

TEST(PictureRect, PlacedInSquareUnits) {
    document::Tegning picture;
    picture.column = 2;
    picture.row = 1;
    // With squares of 40 and an offset of 10, column 2, row 1 places the picture at x = 10 + 2·40
    // = 90 and y = 10 + 1·40 = 50, one square in size.
    EXPECT_EQ(pictureRect(picture, 10, 40, 40), (Rect{90, 50, 130, 90}));
    picture.relWidth = 2.0f;
    picture.relHeight = 0.5f;
    picture.relAcross = 0.25f;
    // relAcross moves the left edge by 0.25·40 = 10, and relWidth and relHeight scale the size to
    // 80 by 20.
    EXPECT_EQ(pictureRect(picture, 10, 40, 40), (Rect{100, 50, 180, 70}));
}

// A 2 x 2 bitmap, 24 bits, bottom-up: the block as loaded (no file header).
std::vector<unsigned char> twoByTwo(int storedHeight) {
    // The block holds 40 header bytes, then two rows of two 3-byte pixels, each row padded from 6
    // to 8 bytes.
    std::vector<unsigned char> block(40 + 16, 0);
    // Writes v into four bytes at the given offset, least significant byte first.
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) block[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    // The header gives a header size of 40, a width of 2, the given height, one plane and 24 bits
    // per pixel.
    put32(0, 40);
    put32(4, 2);
    put32(8, static_cast<std::uint32_t>(storedHeight));
    block[12] = 1;
    block[14] = 24;
    // First stored row: red, green (BGR); second: blue, white.
    const unsigned char pixels[16] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    std::copy(pixels, pixels + 16, block.begin() + 40);
    return block;
}

TEST_F(PaintGridTest, PicturesDrawnLastWhenVisible) {
    document::Tegning picture;
    picture.column = 1;
    picture.row = 1;
    picture.bitmap = twoByTwo(2);
    view_.doc.pictures.push_back(picture);
    picture.column = 12;
    picture.row = 9;
    // The second copy, at column 12, row 9, lies outside the 300 by 300 visible area, and the
    // third has no bitmap, so only the first is stretched.
    view_.doc.pictures.push_back(picture);
    view_.doc.pictures.push_back(document::Tegning{});  // no bitmap
    surface_.visibleArea = Rect{0, 0, 300, 300};
    paint();
    const auto stretched = surface_.opsOf(Kind::StretchDib);
    ASSERT_EQ(stretched.size(), 1u);
    // Column 1, row 1 is counted from the margin: 10 + 50 = 60 on each axis.
    EXPECT_EQ(stretched[0].rect, (Rect{60, 60, 110, 110}));
    // Over the grid: after the last line.
    const auto& ops = surface_.ops();
    const auto lastLine = std::find_if(ops.rbegin(), ops.rend(),
                                       [](const auto& op) { return op.kind == Kind::LineTo; });
    const auto stretch = std::find_if(ops.rbegin(), ops.rend(),
                                      [](const auto& op) { return op.kind == Kind::StretchDib; });
    // Distances from rbegin count backward, so the smaller distance belongs to the later op.
    EXPECT_LT(stretch - ops.rbegin(), lastLine - ops.rbegin());
}

// Zoom and squeeze take any number: a paint cuts the square size so that the grid stays in
// the drawable range, and computes nothing that overflows on the way.
struct ExtremeViewCase {
    const char* name;
    double zoom;
    double squeeze;
    int lineThickness;
};

class ExtremeView : public PaintGridTest, public ::testing::WithParamInterface<ExtremeViewCase> {};

TEST_P(ExtremeView, GridStaysInTheDrawableRange) {
    view_.zoom = GetParam().zoom;
    view_.squeeze = GetParam().squeeze;
    settings_.lineThickness = GetParam().lineThickness;
    view_.doc.grid.at(2, 2).MakeClue("AB|_|}|CD");
    view_.doc.grid.at(1, 1).MakeLetter('W');
    paint();
    // Even when the requested square size is out of range, every coordinate must stay within
    // ±kDrawableLimit and no pen or font may be left over.
    EXPECT_TRUE(fitsDrawableRange(used_, 13, 10, view_.margin));
    auto inRange = [](long long v) { return v >= -kDrawableLimit && v <= kDrawableLimit; };
    for (const Line& line : surface_.lines())
        EXPECT_TRUE(inRange(line.x1) && inRange(line.y1) && inRange(line.x2) && inRange(line.y2));
    for (const auto& text : surface_.texts()) EXPECT_TRUE(inRange(text.x) && inRange(text.y));
    EXPECT_EQ(surface_.problems(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Values, ExtremeView,
                         ::testing::Values(ExtremeViewCase{"zoom", 1e300, 1.0, 1},
                                           ExtremeViewCase{"zoomNegative", -1e300, 1.0, 1},
                                           ExtremeViewCase{"squeeze", 1.0, 6607642, 1},
                                           ExtremeViewCase{"squeezeNegative", 1.0, -1e300, 1},
                                           ExtremeViewCase{"lineThickness", 1.0, 1.0, 2147483647}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(GridExtent, GivesTheTrueSizeBeyondTheIntRange) {
    CrosswordView view;
    view.doc = document::Crossword(13, 10);
    view.zoom = 1e300;
    const GridSize extent = GridExtent(view, 600);
    // The square height is held at the int maximum while the extent is summed in 64 bits: 10 ·
    // 2147483647 + 2, which fitsDrawableRange rejects.
    EXPECT_EQ(extent.height, 10LL * 2147483647 + 2);
    EXPECT_FALSE(fitsDrawableRange(extent.square, 13, 10, view.margin));
}

}  // namespace
}  // namespace render
