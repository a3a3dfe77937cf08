/*
 * A drawing surface for tests that draws nothing: each call appends an Op recording its kind and
 * arguments. The drawing calls also build the Lines and Texts that tests compare. Pens and fonts
 * are kept in maps keyed by handles from one shared counter. Select and delete calls log misuse,
 * and problems() adds every made pen or font still alive or selected at the end. Handle 0 is
 * exempt from those reports, and the selection is expected to be back at 0, so a paint must
 * restore the earlier selection before deleting what it made.
 */
#include "recordingsurface.h"

namespace render {

// Returns a reference into ops_ that the next push_back may invalidate, so each caller fills in
// its op before adding another.
RecordingSurface::Op& RecordingSurface::add(Kind kind) {
    Op op;
    op.kind = kind;
    ops_.push_back(op);
    return ops_.back();
}

bool RecordingSurface::RectVisible(const Rect& rect) {
    Op& op = add(Kind::RectVisible);
    op.rect = rect;
    // Uses strict overlap: a rectangle that only touches an edge of the visible area, for example
    // with left equal to visibleArea.right, counts as not visible.
    return rect.left < visibleArea.right && visibleArea.left < rect.right &&
           rect.top < visibleArea.bottom && visibleArea.top < rect.bottom;
}

PenHandle RecordingSurface::CreatePen(Rgb colour, int width) {
    // Pens and fonts take their handles from the same counter, so a pen handle never equals a font
    // handle.
    const int handle = nextHandle_++;
    pens_[handle] = Pen{colour, width};
    Op& op = add(Kind::CreatePen);
    op.handle = handle;
    op.colour = colour;
    op.width = width;
    return handle;
}

PenHandle RecordingSurface::SelectPen(PenHandle pen) {
    Op& op = add(Kind::SelectPen);
    op.handle = pen;
    // An unknown pen is logged but still selected, and the previous handle is returned for the
    // caller to restore.
    if (!pens_.count(pen)) misuse_.push_back("selected unknown pen " + std::to_string(pen));
    const PenHandle previous = pen_;
    pen_ = pen;
    return previous;
}

void RecordingSurface::DeletePen(PenHandle pen) {
    Op& op = add(Kind::DeletePen);
    op.handle = pen;
    // Deleting the selected pen and deleting an unknown pen are logged separately, so one call can
    // log both; handle 0 is always logged as unknown.
    if (pen == pen_) misuse_.push_back("deleted the selected pen " + std::to_string(pen));
    if (pen == 0 || !pens_.erase(pen))
        misuse_.push_back("deleted unknown pen " + std::to_string(pen));
}

FontHandle RecordingSurface::CreateFont(const FontDescription& font) {
    const int handle = nextHandle_++;
    fonts_[handle] = font;
    Op& op = add(Kind::CreateFont);
    op.handle = handle;
    op.font = font;
    return handle;
}

FontHandle RecordingSurface::SelectFont(FontHandle font) {
    Op& op = add(Kind::SelectFont);
    op.handle = font;
    if (!fonts_.count(font)) misuse_.push_back("selected unknown font " + std::to_string(font));
    const FontHandle previous = font_;
    font_ = font;
    return previous;
}

void RecordingSurface::DeleteFont(FontHandle font) {
    Op& op = add(Kind::DeleteFont);
    op.handle = font;
    if (font == font_) misuse_.push_back("deleted the selected font " + std::to_string(font));
    if (font == 0 || !fonts_.erase(font))
        misuse_.push_back("deleted unknown font " + std::to_string(font));
}

void RecordingSurface::SelectWhiteBrush() { add(Kind::SelectWhiteBrush); }

void RecordingSurface::SetTextColor(Rgb colour) {
    textColour_ = colour;
    Op& op = add(Kind::SetTextColor);
    op.colour = colour;
}

void RecordingSurface::SetTransparentText() { add(Kind::SetTransparentText); }

void RecordingSurface::MoveTo(int x, int y) {
    Op& op = add(Kind::MoveTo);
    op.x = x;
    op.y = y;
    posX_ = x;
    posY_ = y;
}

void RecordingSurface::LineTo(int x, int y) {
    Op& op = add(Kind::LineTo);
    op.x = x;
    op.y = y;
    // An unknown pen draws with a default Pen, so the line is still recorded. It runs from the
    // last MoveTo or LineTo position, and the position then moves to its end.
    const auto pen = pens_.find(pen_);
    const Pen drawn = pen == pens_.end() ? Pen{} : pen->second;
    lines_.push_back({posX_, posY_, x, y, drawn.colour, drawn.width});
    posX_ = x;
    posY_ = y;
}

void RecordingSurface::TextOut(int x, int y, std::string_view text) {
    Op& op = add(Kind::TextOut);
    op.x = x;
    op.y = y;
    op.text = std::string(text);
    // The text keeps a copy of the font selected at this moment, so later font changes do not
    // alter recorded texts.
    texts_.push_back({x, y, std::string(text), fonts_[font_], textColour_, false, Rect{}});
}

void RecordingSurface::DrawCentredText(const Rect& rect, std::string_view text) {
    Op& op = add(Kind::DrawCentredText);
    op.rect = rect;
    op.text = std::string(text);
    // Centred text records the rectangle's top-left corner as its position, along with the
    // rectangle itself and the centred flag.
    texts_.push_back(
        {rect.left, rect.top, std::string(text), fonts_[font_], textColour_, true, rect});
}

void RecordingSurface::FillRect(const Rect& rect, Rgb colour) {
    Op& op = add(Kind::FillRect);
    op.colour = colour;
    op.rect = rect;
}

void RecordingSurface::GetCharABCWidths(unsigned char first, unsigned char last, AbcWidth* out) {
    Op& op = add(Kind::GetCharABCWidths);
    // The op stores the character range in x and y, and out must hold last − first + 1 entries.
    op.x = first;
    op.y = last;
    const auto selected = fonts_.find(font_);
    // When widthsFollowFont is set and the selected font has a positive width, every character
    // gets that width with no spacing on either side. A font of width 0, as in the letter tests,
    // falls through to charWidths and then to defaultWidth.
    if (widthsFollowFont && selected != fonts_.end() && selected->second.width > 0) {
        for (int c = first; c <= last; ++c) out[c - first] = AbcWidth{0, selected->second.width, 0};
        return;
    }
    for (int c = first; c <= last; ++c) {
        const auto listed = charWidths.find(static_cast<unsigned char>(c));
        out[c - first] = listed == charWidths.end() ? defaultWidth : listed->second;
    }
}

void RecordingSurface::StretchDib(const Rect& dest, const DibPixels& image) {
    Op& op = add(Kind::StretchDib);
    // Only the image size and the destination are recorded; the pixels are not read.
    op.x = image.width;
    op.y = image.height;
    op.rect = dest;
}

std::vector<RecordingSurface::Op> RecordingSurface::opsOf(Kind kind) const {
    std::vector<Op> result;
    for (const Op& op : ops_)
        if (op.kind == kind) result.push_back(op);
    return result;
}

std::vector<std::string> RecordingSurface::problems() const {
    std::vector<std::string> result = misuse_;
    for (const auto& [handle, pen] : pens_)
        if (handle != 0) result.push_back("pen " + std::to_string(handle) + " never deleted");
    for (const auto& [handle, font] : fonts_)
        if (handle != 0) result.push_back("font " + std::to_string(handle) + " never deleted");
    if (pen_ != 0) result.push_back("a made pen is still selected");
    if (font_ != 0) result.push_back("a made font is still selected");
    return result;
}

// Only the records are cleared. Pens, fonts, the selection, the pen position and the misuse log
// carry over into problems().
void RecordingSurface::clear() {
    ops_.clear();
    lines_.clear();
    texts_.clear();
}

}  // namespace render
