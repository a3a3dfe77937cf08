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

// The parts of the image the pictures may cover, a little more for the rounding of their
// edges: one rectangle per picture, those that overlap merged, so that pictures far apart do not
// make one part as large as the image.
std::vector<QRect> pictureParts(const QImage& image, const QTransform& transform,
                                const document::PictureList& pictures, int margin,
                                const render::SquareSize& square) {
    std::vector<QRect> parts;
    for (const document::Tegning& picture : pictures) {
        if (!picture.hasBitmap()) continue;
        const render::Rect r = render::pictureRect(picture, margin, square.width, square.height);
        const QRectF rect = QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
        QRect part = transform.mapRect(rect).toAlignedRect().adjusted(-2, -2, 2, 2) & image.rect();
        if (part.isEmpty()) continue;
        // Whatever the new part meets is taken into it, until it meets no other.
        for (auto it = parts.begin(); it != parts.end();) {
            if (it->intersects(part)) {
                part |= *it;
                parts.erase(it);
                it = parts.begin();
            } else {
                ++it;
            }
        }
        parts.push_back(part);
    }
    return parts;
}

void paintWithKey(QImage& image, const QTransform& transform, const QRect& part, QRgb key,
                  const RepaintThrough& repaint) {
    QPainter painter(&image);
    painter.setClipRect(part);  // in pixels: set before the transform
    painter.setTransform(transform);
    // What the surface is told is being painted, in drawing units: the clue layout skips the
    // squares outside it.
    const QRect area =
        transform.inverted().mapRect(QRectF(part)).toAlignedRect().adjusted(-1, -1, 1, 1);
    render::QtSurface surface(painter,
                              {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    KeySurface keys(surface, key);
    repaint(keys);
}

const QRgb* rowAt(const QImage& image, const QRect& part, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(part.top() + y)) + part.left();
}

// Adds the pixels of `part` that show a picture to `mask`.
void findInPart(QImage& image, const QTransform& transform, const QRect& part,
                const RepaintThrough& repaint, PictureMask& mask) {
    const QImage saved = image.copy(part);
    const int width = part.width(), height = part.height();

    paintWithKey(image, transform, part, kFirstKey, repaint);
    std::vector<unsigned char> firstKey(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const QRgb* pixels = rowAt(image, part, y);
        unsigned char* marks = firstKey.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) marks[x] = pixels[x] == kFirstKey;
    }

    paintWithKey(image, transform, part, kSecondKey, repaint);
    for (int y = 0; y < height; ++y) {
        const QRgb* pixels = rowAt(image, part, y);
        const unsigned char* marks = firstKey.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width;) {
            if (!(marks[x] && pixels[x] == kSecondKey)) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < width && marks[x] && pixels[x] == kSecondKey) ++x;
            mask.add(part.top() + y, {part.left() + begin, part.left() + x});
        }
    }

    for (int y = 0; y < height; ++y) {
        std::memcpy(image.scanLine(part.top() + y) + static_cast<std::ptrdiff_t>(part.left()) * 4,
                    saved.constScanLine(y), static_cast<std::size_t>(width) * 4);
    }
}

}  // namespace

PictureMask findPicturePixels(QImage& image, const QTransform& transform,
                              const document::PictureList& pictures, int margin,
                              const render::SquareSize& square, const RepaintThrough& repaint) {
    PictureMask mask;
    for (const QRect& part : pictureParts(image, transform, pictures, margin, square))
        findInPart(image, transform, part, repaint, mask);
    return mask;
}

}  // namespace output
