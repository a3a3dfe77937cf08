/*
 * Builds a QFont from a stored font description, filling in defaults wherever a field is zero.
 */
#include "drawing/shell/uitext.h"

#include <algorithm>
#include <cmath>

namespace shell {

QFont toQFont(const render::FontDescription& font) {
    QFont q(qt(font.faceName));
    // A height of 0 means 20 pixels; a negative height counts by its size, so -12 and 12 both give
    // 12 pixels.
    q.setPixelSize(font.height == 0 ? 20 : std::abs(font.height));
    // A weight of 0 means 400; any other weight is clamped to 1 to 1000.
    q.setWeight(
        static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? 400 : font.weight, 1, 1000)));
    q.setItalic(font.italic != 0);
    q.setUnderline(font.underline != 0);
    q.setStrikeOut(font.strikeOut != 0);
    return q;
}

}  // namespace shell
