#include "arrowpictureview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <string>

#include "drawing/document/kpoint.h"
#include "drawing/render/cluelayout.h"
#include "drawing/render/qt/qtsurface.h"

namespace clue {

namespace {

// The square each picture shows: a text that puts the element where it can be seen whole
// (after empty lines where it moves up), and for the elements placed across by the line's
// raise a raise that keeps them off the square's left edge.
struct Sample {
    std::string text;
    double raise = 0;          // of entry 0, the first line's
    bool narrowFirst = false;  // entry 0 one percent high: '}' then turns at a quarter
    bool strokesOnly = false;  // fit the element alone, the square may be cut (small places)
};

Sample sampleOf(int id) {
    switch (id) {
        case 741:
            return {"@", 0.5};
        case 742:
            return {"|_"};
        case 743:
            return {"|__"};
        case 744:
            return {"||>"};
        case 745:
            return {"!"};
        case 746:
            return {"|^"};
        case 747:
            return {"||~"};
        case 748:
            return {"}", 0.75, true};
        case 749:
            return {"[", 0.5};
        case 750:
            return {"||{"};
        case 751:
            return {"\xA4", 0.3};
        case 752:
            return {"|]"};
        case 753:
            return {"|#"};
        case 754:
            return {"||\xBD", 0, false, true};
        default:
            return {};
    }
}

document::KPoint squareOf(const Sample& sample) {
    document::KPoint square(sample.text, 38, 0, 100, 0);
    square.lineRaise[0] = sample.raise;
    if (sample.narrowFirst) square.lineHeight[0] = 1;
    return square;
}

// Records where the strokes of a layout go, to fit the picture into the widget.
class StrokeBounds : public render::DrawSurface {
public:
    bool RectVisible(const render::Rect&) override { return true; }
    render::PenHandle CreatePen(render::Rgb, int) override { return 0; }
    render::PenHandle SelectPen(render::PenHandle) override { return 0; }
    void DeletePen(render::PenHandle) override {}
    render::FontHandle CreateFont(const render::FontDescription&) override { return 0; }
    render::FontHandle SelectFont(render::FontHandle) override { return 0; }
    void DeleteFont(render::FontHandle) override {}
    void SelectWhiteBrush() override {}
    void SetTextColor(render::Rgb) override {}
    void SetTransparentText() override {}
    void MoveTo(int x, int y) override { take(x, y); }
    void LineTo(int x, int y) override { take(x, y); }
    void TextOut(int, int, std::string_view) override {}
    void DrawCentredText(const render::Rect&, std::string_view) override {}
    void FillRect(const render::Rect&, render::Rgb) override {}
    void GetCharABCWidths(unsigned char first, unsigned char last, render::AbcWidth* out) override {
        std::fill(out, out + (last - first + 1), render::AbcWidth{});
    }
    void StretchDib(const render::Rect&, const render::DibPixels&) override {}

    // Every stroke's points.
    render::Rect bounds;
    bool any = false;
    void take(int x, int y) {
        if (!any) bounds = {x, y, x, y};
        any = true;
        bounds.left = std::min(bounds.left, x);
        bounds.top = std::min(bounds.top, y);
        bounds.right = std::max(bounds.right, x);
        bounds.bottom = std::max(bounds.bottom, y);
    }
};

// Where the strokes of the square drawn at (0, 0) go, with the square itself unless only the
// strokes are to fit.
render::Rect boundsAt(const document::KPoint& square, bool strokesOnly,
                      const render::DrawSettings& settings, const render::FontDescription& font,
                      int a) {
    StrokeBounds strokes;
    render::LayOutClue(square, strokes, settings, font, a, 0, 0);
    if (!strokesOnly || !strokes.any) {
        strokes.take(0, 0);
        strokes.take(a, a);
    }
    return strokes.bounds;
}

constexpr int kMargin = 4;  // pixels kept free around the drawing, for the pens' width
constexpr int kMarkWidth = 2;
constexpr int kNominal = 100;

}  // namespace

ArrowPictureView::ArrowPictureView(const ArrowPicture& picture,
                                   const render::DrawSettings& settings,
                                   const render::FontDescription& clueFont, QWidget* parent,
                                   bool marked)
    : QWidget(parent),
      picture_(picture),
      settings_(settings),
      clueFont_(clueFont),
      marked_(marked) {
    setObjectName(QString::number(picture.id));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
}

void ArrowPictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::darkGray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (marked_) {
        // Inside the outline, where the drawing's margin leaves room.
        painter.setPen(QPen(QColor(0, 160, 60), kMarkWidth));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }

    const Sample sample = sampleOf(picture_.id);
    const document::KPoint square = squareOf(sample);
    // The drawing grows with the square size: measure it once at a nominal size, take the
    // size that fits, and centre what that size draws.
    const render::Rect nominal =
        boundsAt(square, sample.strokesOnly, settings_, clueFont_, kNominal);
    const double room =
        std::min((width() - 2.0 * kMargin) / std::max(1, nominal.right - nominal.left),
                 (height() - 2.0 * kMargin) / std::max(1, nominal.bottom - nominal.top));
    const int a = std::max(1, static_cast<int>(kNominal * room));
    const render::Rect drawn = boundsAt(square, sample.strokesOnly, settings_, clueFont_, a);
    const int x = (width() - (drawn.right - drawn.left)) / 2 - drawn.left;
    const int y0 = (height() - (drawn.bottom - drawn.top)) / 2 - drawn.top;

    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    painter.setPen(QColor(200, 200, 200));
    painter.drawRect(x, y0, a, a);
    render::QtSurface surface(painter, render::Rect{0, 0, width(), height()});
    surface.SetTransparentText();
    surface.SetTextColor(settings_.clueColour);
    render::LayOutClue(square, surface, settings_, clueFont_, a, x, y0);
}

}  // namespace clue
