/*
 * Checks QtSurface by painting into a white 200 by 150 image and reading its pixels back. The
 * tests cover grid painting through PaintGrid, line end points, pen widths under a scaled painter,
 * font sizes taken from a description, text placement and turning, stored glyph shapes compared
 * with the painter's own drawText, repeated centring, the visible-rectangle test and picture
 * stretching. Each test opens its own QPainter on the image and ends it, or lets it leave scope,
 * before any pixel is read. Colours are compared as plain 0xRRGGBB values with the alpha byte
 * masked off.
 */
#include "drawing/render/qt/qtsurface.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>

#include "drawing/output/tests/testapplication.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/paintgrid.h"
#include "platform/cp1252.h"

namespace render {
namespace {

// Each test gets a fresh image. The application object is made once for the whole suite, because
// Qt's fonts and painting need one to exist first.
class QtSurfaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { output::makeTestApplication<QGuiApplication>(); }
    // Format_RGB32 has no transparency, so after fill(Qt::white) every pixel a test leaves alone
    // reads 0xFFFFFF through at().
    QtSurfaceTest() : image_(200, 150, QImage::Format_RGB32) { image_.fill(Qt::white); }

    // RGB32 keeps 0xFF in the top byte, so masking it off lets tests write expected colours as,
    // for example, 0x0000FF for blue.
    QRgb at(int x, int y) const { return image_.pixel(x, y) & 0xFFFFFF; }
    // The bounding box of every non-white pixel, or an empty rectangle.
    QRect inked() const {
        // The box starts null, and uniting with a null rectangle gives the other one, so the first
        // inked pixel becomes the box and each later one widens it.
        QRect box;
        // Scans all 30000 pixels, so one stray pixel anywhere shows up in the result.
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (at(x, y) != 0xFFFFFF) box = box.united(QRect(x, y, 1, 1));
        return box;
    }

    QImage image_;
};

// A 3 by 2 crossword at zoom 1 on 200 pixels gives 50-pixel squares. The frame is at x = 10, three
// pixels wide, inner lines lie every 50 pixels (x = 60 and 110, y = 60), and the far frame is at x
// = 160 and y = 110. Every probe below sits on or between these.
TEST_F(QtSurfaceTest, GridLinesFrameSeparatorAndCursor) {
    const render::DrawSettings settings;
    render::CrosswordView view;
    view.doc = document::Crossword(3, 2);
    view.zoom = 1.0;
    view.frameColour = render::Rgb{255, 0, 0};
    // Clearing lineRight of square (1, 2) removes only the segment probed at (60, 85); the same
    // vertical line stays black in row 1 at (60, 35).
    view.doc.grid.at(1, 2).lineRight = 0;
    render::SquareSize used;
    {
        // The painter and the surface live in this block, so painting has ended before any pixel
        // is checked.
        QPainter painter(&image_);
        QtSurface surface(painter, Rect{0, 0, 200, 150});
        // Only the square size reported by PaintGrid is kept; it is asserted first because every
        // probe position depends on it being 50.
        used = render::PaintGrid(view, settings, surface, 200, render::CursorMark::Shown).square;
    }
    ASSERT_EQ(used.height, 50);
    EXPECT_EQ(at(60, 35), 0x000000u);   // inner vertical line, row 1
    EXPECT_EQ(at(60, 85), 0xFFFFFFu);   // the separator gap in row 2
    EXPECT_EQ(at(110, 85), 0x000000u);  // the next line is whole
    EXPECT_EQ(at(85, 60), 0x000000u);   // inner horizontal line
    EXPECT_EQ(at(10, 85), 0xFF0000u);   // frame, three pixels wide
    EXPECT_EQ(at(9, 85), 0xFF0000u);
    EXPECT_EQ(at(11, 85), 0xFF0000u);
    EXPECT_EQ(at(85, 110), 0xFF0000u);
    EXPECT_EQ(at(160, 35), 0xFF0000u);
    EXPECT_EQ(at(35, 35), 0xFFFF00u);  // cursor square (1, 1)
    EXPECT_EQ(at(85, 35), 0xFFFFFFu);
    EXPECT_EQ(at(170, 130), 0xFFFFFFu);  // nothing outside the grid
}

// With CursorMark::Hidden, square (1, 1) must stay white where the shown cursor filled it 0xFFFF00
// in the test above.
TEST_F(QtSurfaceTest, NoCursorWhenHidden) {
    render::CrosswordView view;
    view.doc = document::Crossword(3, 2);
    view.zoom = 1.0;
    QPainter painter(&image_);
    QtSurface surface(painter, Rect{0, 0, 200, 150});
    render::PaintGrid(view, render::DrawSettings{}, surface, 200, render::CursorMark::Hidden);
    painter.end();
    EXPECT_EQ(at(35, 35), 0xFFFFFFu);
}

// A width-0 pen draws one pixel wide, and each LineTo leaves out its end point. The line from
// (5,5) to (15,5) skips (15,5), but the next line starts there and fills it, while (15,20) is
// never drawn. The inked box is therefore (5,5)–(15,19), one pixel thick along row 5.
TEST_F(QtSurfaceTest, LinesLeaveTheEndPointAndThinPensDrawOnePixel) {
    QPainter painter(&image_);
    QtSurface surface(painter, Rect{0, 0, 200, 150});
    const auto pen = surface.CreatePen(render::Rgb{0, 0, 255}, 0);
    const auto previous = surface.SelectPen(pen);
    surface.MoveTo(5, 5);
    surface.LineTo(15, 5);
    surface.LineTo(15, 20);
    surface.SelectPen(previous);
    surface.DeletePen(pen);
    painter.end();
    EXPECT_EQ(inked(), QRect(QPoint(5, 5), QPoint(15, 19)));
    EXPECT_EQ(at(14, 5), 0x0000FFu);
    EXPECT_EQ(at(15, 5), 0x0000FFu);  // drawn by the second line's start
    EXPECT_EQ(at(15, 20), 0xFFFFFFu);
    EXPECT_EQ(at(10, 4), 0xFFFFFFu);
    EXPECT_EQ(at(10, 6), 0xFFFFFFu);
}

// Pen width 0 is one device pixel at any scale; wider pens are drawing units and grow with it.
TEST_F(QtSurfaceTest, PenWidthsFollowTheSurfaceScale) {
    // The expected count is pen width times scale, except for width 0, which stays at 1; for
    // example, pen 3 at scale 2.5 gives 7.5 pixels. EXPECT_NEAR allows one pixel for rounding of
    // the fractional widths.
    struct Case {
        int pen;
        double scale;
        double expectedPixels;
    };
    const Case cases[] = {{0, 1, 1},    {1, 1, 1},       {3, 1, 3},
                          {0, 2.5, 1},  {1, 2.5, 2.5},   {3, 2.5, 7.5},
                          {0, 6.25, 1}, {1, 6.25, 6.25}, {3, 6.25, 18.75}};
    for (const Case& c : cases) {
        // A 400-pixel image holds the line's lowest point even at scale 6.25, where y = 50 maps to
        // 312.5.
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            // The scale is set on the painter, not applied to the coordinates, so only the surface
            // decides how each pen width reacts to it.
            painter.scale(c.scale, c.scale);
            QtSurface surface(painter, Rect{0, 0, 60, 60});
            surface.SelectPen(surface.CreatePen(kBlack, c.pen));
            surface.MoveTo(20, 10);
            surface.LineTo(20, 50);  // a vertical line: its width is counted across row 30
        }
        // Row 30 in drawing units lies halfway along the line from 10 to 50, away from its ends;
        // at scale 2.5 this reads image row 75.
        const int row = static_cast<int>(30 * c.scale);
        int inked = 0;
        for (int x = 0; x < image.width(); ++x) inked += (image.pixel(x, row) & 0xFFFFFF) == 0;
        EXPECT_NEAR(inked, c.expectedPixels, 1.0) << "pen " << c.pen << " at scale " << c.scale;
    }
}

// For cell heights 12, 20 and 47, ascent plus descent must come within 1 of the height asked.
// Widths of height/3 (4, 6 and 15) must give that average character width.
TEST_F(QtSurfaceTest, FontsHaveTheCellHeightAndAverageWidthAsked) {
    render::FontDescription description;
    description.setFace("Technical");
    for (int height : {12, 20, 47}) {
        description.height = height;
        description.width = 0;
        const QFontMetrics cell(QtSurface::fontFor(description)->font);
        EXPECT_NEAR(cell.ascent() + cell.descent(), height, 1) << height;
        description.width = height / 3;
        const QFontMetrics narrowed(QtSurface::fontFor(description)->font);
        EXPECT_NEAR(narrowed.averageCharWidth(), height / 3, 1) << height;
    }
    // A negative height is a character height, so −20 becomes a pixel size of 20 rather than a
    // cell height.
    description.height = -20;  // character height
    description.width = 0;
    EXPECT_EQ(QtSurface::fontFor(description)->font.pixelSize(), 20);

    // These check the families that the requested faces resolve to on the machine; the size checks
    // above measure whichever of these fonts is found.
    const QStringList faces{"Liberation Sans Narrow", "DejaVu Sans Condensed", "DejaVu Sans"};
    EXPECT_TRUE(faces.contains(QFontInfo(QFont("Technical")).family()))
        << QFontInfo(QFont("Technical")).family().toStdString();
    EXPECT_TRUE(QFontInfo(QFont("Arial")).family() == "Liberation Sans" ||
                QFontInfo(QFont("Arial")).family() == "DejaVu Sans");
}

// A height-30 cell drawn at (20, 40) must ink only rows 40 to 69 and begin at most 4 pixels right
// of x = 20, which shows text is placed by its cell's top-left corner.
TEST_F(QtSurfaceTest, TextByCellTopLeftAndTurnedDownwards) {
    render::FontDescription description;
    description.setFace("Arial");
    description.height = 30;
    QPainter painter(&image_);
    QtSurface surface(painter, Rect{0, 0, 200, 150});
    const auto font = surface.CreateFont(description);
    const auto previous = surface.SelectFont(font);
    surface.SetTextColor(render::Rgb{0, 0, 0});
    surface.TextOut(20, 40, "HH");
    painter.end();
    QRect box = inked();
    EXPECT_GE(box.top(), 40);
    EXPECT_LT(box.bottom(), 70);
    EXPECT_GE(box.left(), 20);
    EXPECT_LE(box.left(), 24);

    image_.fill(Qt::white);
    // The same surface keeps working on a new painting session after the cleared image is begun
    // again.
    painter.begin(&image_);
    // Escapement 2700 turns the text 270 degrees counter-clockwise, so it runs downwards from
    // (100, 20). Its box is taller than wide and lies left of x = 100, at most one 30-pixel cell
    // away, hence left ≥ 70.
    description.escapement = description.orientation = 2700;
    const auto turned = surface.CreateFont(description);
    surface.SelectFont(turned);
    surface.TextOut(100, 20, "HH");
    painter.end();
    box = inked();
    EXPECT_GE(box.top(), 20);  // runs downwards from the point...
    EXPECT_GT(box.height(), box.width());
    EXPECT_LE(box.right(), 100);  // ...with the letters' tops towards it
    EXPECT_GE(box.left(), 70);
    surface.SelectFont(previous);
    surface.DeleteFont(font);
    surface.DeleteFont(turned);
}

// Texts are shaped once per font and drawn from that store afterwards; what lands on the image
// must be exactly what the painter's own text drawing makes, the first time and the next.
TEST_F(QtSurfaceTest, StoredShapesDrawAsThePainterDrawsText) {
    struct Case {
        const char* face;
        int height, width, escapement, weight;
        std::uint8_t underline, strikeOut;
        const char* text;
    };
    // The cases cover both faces, bold, underline, strike-out, a negative height with a set width,
    // and a turned font. The texts are single-byte strings, converted before the reference draws
    // them.
    const Case cases[] = {
        {"Technical", 20, 0, 0, 400, 0, 0,
         "KLOKKE-\xC6"
         "BLE \xD8RE"},
        {"Arial", 30, 0, 0, 700, 1, 0, "Wave AV"},
        {"Arial", -17, 5, 0, 400, 0, 1, "fi fl 1999"},
        {"Technical", 26, 0, 2700, 400, 0, 0, "NED \xC5"},
    };
    for (const Case& c : cases) {
        render::FontDescription description;
        description.setFace(c.face);
        description.height = c.height;
        description.width = c.width;
        description.escapement = description.orientation = c.escapement;
        description.weight = c.weight;
        description.underline = c.underline;
        description.strikeOut = c.strikeOut;
        // fontFor returns the shared font for this description, so the reference uses the same
        // QFont and ascent that the surface's CreateFont will use.
        const auto made = QtSurface::fontFor(description);

        QImage expected(image_.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            // Antialiasing is off in the reference to match the surface's rule, which is what
            // makes an exact image comparison possible.
            painter.setRenderHint(QPainter::TextAntialiasing, false);
            painter.setFont(made->font);
            painter.setPen(QColor(0, 0, 160));
            // Qt rotates clockwise for positive angles with y pointing down, so the
            // counter-clockwise escapement is negated. Drawing at y = ascent puts the baseline one
            // ascent below the cell top-left (10, 60).
            painter.translate(10, 60);
            painter.rotate(-c.escapement / 10.0);
            painter.drawText(QPoint(0, made->ascent),
                             QString::fromStdString(platform::cp1252ToUtf8(c.text)));
        }
        // Two rounds, each with a new surface on the shared font. The first round shapes the text
        // and stores it; the second draws from that store, and both must match the reference pixel
        // for pixel.
        for (int round = 0; round < 2; ++round) {
            image_.fill(Qt::white);
            QPainter painter(&image_);
            QtSurface surface(painter, Rect{0, 0, 200, 150});
            const auto font = surface.CreateFont(description);
            surface.SelectFont(font);
            surface.SetTextColor(render::Rgb{0, 0, 160});
            surface.TextOut(10, 60, c.text);
            painter.end();
            EXPECT_TRUE(image_ == expected) << c.face << " " << c.height << " round " << round;
        }
        // Guards against the text drawing nothing at all, since two blank images would also
        // compare equal.
        EXPECT_NE(inked(), QRect()) << c.text;
    }
}

// Centring measures each text once per font; a repaint must centre it exactly as the first
// paint did, and a text of another width by its own width.
TEST_F(QtSurfaceTest, CentredTextLandsInTheMiddleEveryTime) {
    render::FontDescription description;
    description.setFace("Arial");
    description.height = 24;
    // The rectangle's centre is x = (20 + 180) / 2 = 100; the ink of each text must centre within
    // 2 pixels of it and start no higher than y = 30.
    const Rect rect{20, 30, 180, 60};
    QImage first;
    // "MIDT" twice checks that a repaint using the stored width gives the same image as the first
    // paint. "I" checks that a different text is centred by its own width.
    for (const char* text : {"MIDT", "MIDT", "I"}) {
        image_.fill(Qt::white);
        QPainter painter(&image_);
        QtSurface surface(painter, Rect{0, 0, 200, 150});
        const auto font = surface.CreateFont(description);
        const auto previous = surface.SelectFont(font);
        surface.DrawCentredText(rect, text);
        surface.SelectFont(previous);
        surface.DeleteFont(font);
        painter.end();
        const QRect box = inked();
        EXPECT_NEAR(box.center().x(), (rect.left + rect.right) / 2, 2) << text;
        EXPECT_GE(box.top(), rect.top) << text;
        if (first.isNull()) {
            // The first image is copied, because image_ is filled white again at the start of the
            // next pass.
            first = image_.copy();
        } else if (std::string_view(text) == "MIDT") {
            EXPECT_TRUE(image_ == first);
        }
    }
}

TEST_F(QtSurfaceTest, VisibleTestAndPictureStretch) {
    QPainter painter(&image_);
    // The area is (50,50)–(100,100). A rect ending at 50 only touches its edge and counts as not
    // visible, while one ending at 51 overlaps it by one pixel.
    QtSurface surface(painter, Rect{50, 50, 100, 100});
    EXPECT_FALSE(surface.RectVisible(Rect{0, 0, 50, 50}));
    EXPECT_TRUE(surface.RectVisible(Rect{0, 0, 51, 51}));
    // A 2 by 1 picture, red then green, is stretched over 20 by 10 pixels, so each source pixel
    // covers 10 columns: x 10–19 red, x 20–29 green, and x = 30 is outside.
    render::DibPixels picture{2, 1, {0xFFFF0000u, 0xFF00FF00u}};
    surface.StretchDib(Rect{10, 10, 30, 20}, picture);
    painter.end();
    EXPECT_EQ(at(10, 10), 0xFF0000u);
    EXPECT_EQ(at(19, 19), 0xFF0000u);
    EXPECT_EQ(at(20, 10), 0x00FF00u);
    EXPECT_EQ(at(29, 19), 0x00FF00u);
    EXPECT_EQ(at(30, 15), 0xFFFFFFu);
}

}  // namespace
}  // namespace render
