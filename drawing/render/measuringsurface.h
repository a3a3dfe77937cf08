#pragma once
// A surface for walking a layout without drawing: fonts, pens and character widths go to the
// surface it wraps (so texts are measured in the fonts that surface makes), every drawing
// operation is dropped, and every rectangle counts as visible.
#include "drawsurface.h"

namespace render {

class MeasuringSurface : public DrawSurface {
public:
    explicit MeasuringSurface(DrawSurface& fonts) : fonts_(fonts) {}

    bool RectVisible(const Rect&) override { return true; }
    PenHandle CreatePen(Rgb colour, int width) override { return fonts_.CreatePen(colour, width); }
    PenHandle SelectPen(PenHandle pen) override { return fonts_.SelectPen(pen); }
    void DeletePen(PenHandle pen) override { fonts_.DeletePen(pen); }
    FontHandle CreateFont(const FontDescription& font) override { return fonts_.CreateFont(font); }
    FontHandle SelectFont(FontHandle font) override { return fonts_.SelectFont(font); }
    void DeleteFont(FontHandle font) override { fonts_.DeleteFont(font); }
    void SelectWhiteBrush() override {}
    void SetTextColor(Rgb) override {}
    void SetTransparentText() override {}
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void TextOut(int, int, std::string_view) override {}
    void DrawCentredText(const Rect&, std::string_view) override {}
    void FillRect(const Rect&, Rgb) override {}
    void GetCharABCWidths(unsigned char first, unsigned char last, AbcWidth* out) override {
        fonts_.GetCharABCWidths(first, last, out);
    }
    void StretchDib(const Rect&, const DibPixels&) override {}

private:
    DrawSurface& fonts_;
};

}  // namespace render
