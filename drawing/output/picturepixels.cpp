#include "picturepixels.h"

#include <QPainter>
#include <cstring>
#include <vector>

#include "drawing/render/drawpictures.h"
#include "drawing/render/qt/qtsurface.h"

namespace output {

namespace {

// Two keys that differ in every component: no pixel can hold both unless both were drawn there.
constexpr QRgb kFirstKey = 0xFF01FE03;
constexpr QRgb kSecondKey = 0xFFFE02FC;

// Passes every drawing on, but draws each picture as an opaque key image of the picture's own
// size, which the surface below stretches over exactly the pixels the picture covered.
class KeySurface final : public render::DrawSurface {
public:
    KeySurface(render::DrawSurface& inner, QRgb key) : inner_(inner), key_(key) {}

    bool RectVisible(const render::Rect& rect) override { return inner_.RectVisible(rect); }
    render::PenHandle CreatePen(render::Rgb colour, int width) override {
        return inner_.CreatePen(colour, width);
    }
    render::PenHandle SelectPen(render::PenHandle pen) override { return inner_.SelectPen(pen); }
    void DeletePen(render::PenHandle pen) override { inner_.DeletePen(pen); }
    render::FontHandle CreateFont(const render::FontDescription& font) override {
        return inner_.CreateFont(font);
    }
    render::FontHandle SelectFont(render::FontHandle font) override {
        return inner_.SelectFont(font);
    }
    void DeleteFont(render::FontHandle font) override { inner_.DeleteFont(font); }
    void SelectWhiteBrush() override { inner_.SelectWhiteBrush(); }
    void SetTextColor(render::Rgb colour) override { inner_.SetTextColor(colour); }
    void SetTransparentText() override { inner_.SetTransparentText(); }
    void MoveTo(int x, int y) override { inner_.MoveTo(x, y); }
    void LineTo(int x, int y) override { inner_.LineTo(x, y); }
    void TextOut(int x, int y, std::string_view text) override { inner_.TextOut(x, y, text); }
    void DrawCentredText(const render::Rect& rect, std::string_view text) override {
        inner_.DrawCentredText(rect, text);
    }
    void FillRect(const render::Rect& rect, render::Rgb colour) override {
        inner_.FillRect(rect, colour);
    }
    void GetCharABCWidths(unsigned char first, unsigned char last, render::AbcWidth* out) override {
        inner_.GetCharABCWidths(first, last, out);
    }
    void StretchDib(const render::Rect& dest, const render::DibPixels& image) override {
        render::DibPixels key;
        key.width = image.width;
        key.height = image.height;
        key.pixels.assign(image.pixels.size(), key_);
        inner_.StretchDib(dest, key);
    }

private:
    render::DrawSurface& inner_;
    QRgb key_;
};

// The pixels the pictures may cover, a little more for the rounding of their edges.
QRect pictureBounds(const QImage& image, const QTransform& transform,
                    const document::PictureList& pictures, int margin,
                    const render::SquareSize& square) {
    QRect bounds;
    for (const document::Tegning& picture : pictures) {
        if (!picture.hasBitmap()) continue;
        const render::Rect r = render::pictureRect(picture, margin, square.width, square.height);
        const QRectF rect = QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
        bounds |= transform.mapRect(rect).toAlignedRect().adjusted(-2, -2, 2, 2);
    }
    return bounds & image.rect();
}

void paintWithKey(QImage& image, const QTransform& transform, const QRect& bounds, QRgb key,
                  const RepaintThrough& repaint) {
    QPainter painter(&image);
    painter.setClipRect(bounds);  // in pixels: set before the transform
    painter.setTransform(transform);
    // What the surface is told is being painted, in drawing units: the clue layout skips the
    // squares outside it.
    const QRect area =
        transform.inverted().mapRect(QRectF(bounds)).toAlignedRect().adjusted(-1, -1, 1, 1);
    render::QtSurface surface(painter,
                              {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    KeySurface keys(surface, key);
    repaint(keys);
}

const QRgb* rowAt(const QImage& image, const QRect& bounds, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(bounds.top() + y)) + bounds.left();
}

}  // namespace

PictureMask findPicturePixels(QImage& image, const QTransform& transform,
                              const document::PictureList& pictures, int margin,
                              const render::SquareSize& square, const RepaintThrough& repaint) {
    PictureMask mask;
    const QRect bounds = pictureBounds(image, transform, pictures, margin, square);
    if (bounds.isEmpty()) return mask;
    const QImage saved = image.copy(bounds);
    const int width = bounds.width(), height = bounds.height();

    paintWithKey(image, transform, bounds, kFirstKey, repaint);
    std::vector<unsigned char> firstKey(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* pixels = rowAt(image, bounds, y);
        unsigned char* marks = firstKey.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) marks[x] = pixels[x] == kFirstKey;
    }

    paintWithKey(image, transform, bounds, kSecondKey, repaint);
    for (int y = 0; y < height; ++y) {
        const QRgb* pixels = rowAt(image, bounds, y);
        const unsigned char* marks = firstKey.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width;) {
            if (!(marks[x] && pixels[x] == kSecondKey)) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < width && marks[x] && pixels[x] == kSecondKey) ++x;
            mask.add(bounds.top() + y, {bounds.left() + begin, bounds.left() + x});
        }
    }

    for (int y = 0; y < height; ++y) {
        std::memcpy(
            image.scanLine(bounds.top() + y) + static_cast<std::ptrdiff_t>(bounds.left()) * 4,
            saved.constScanLine(y), static_cast<std::size_t>(width) * 4);
    }
    return mask;
}

}  // namespace output
