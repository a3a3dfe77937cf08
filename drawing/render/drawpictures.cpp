/*
 * Places each picture by its grid square and its square-relative offsets, then decodes its bitmap
 * and stretches it into that rectangle. Visibility is checked before decoding, so pictures outside
 * the painted area are never decoded.
 */
#include "drawpictures.h"

#include "dib.h"
#include "metrics.h"

namespace render {

Rect pictureRect(const document::Tegning& picture, int margin, int squareWidth, int squareHeight) {
    Rect rect;
    // With margin 10, squares 20 wide, column 2 and relAcross 0.5, left is 10 + 40 + 10 = 60; a
    // relWidth of 1.5 then puts right at 90.
    rect.left = truncPx(margin + static_cast<double>(squareWidth) * picture.column +
                        squareWidth * static_cast<double>(picture.relAcross));
    rect.top = truncPx(margin + static_cast<double>(squareHeight) * picture.row +
                       squareHeight * static_cast<double>(picture.relDown));
    rect.right = truncPx(rect.left + squareWidth * static_cast<double>(picture.relWidth));
    rect.bottom = truncPx(rect.top + squareHeight * static_cast<double>(picture.relHeight));
    return rect;
}

void DrawPictures(const document::PictureList& list, DrawSurface& surface, int margin,
                  int squareWidth, int squareHeight) {
    for (const document::Tegning& picture : list) {
        if (!picture.hasBitmap()) continue;
        const Rect rect = pictureRect(picture, margin, squareWidth, squareHeight);
        if (!surface.RectVisible(rect)) continue;
        DibPixels image;
        if (!decodeDib(picture.bitmap, image)) continue;
        surface.StretchDib(rect, image);
    }
}

}  // namespace render
