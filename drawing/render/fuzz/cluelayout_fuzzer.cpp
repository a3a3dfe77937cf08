// Lays out any clue text with any layout numbers into a recording surface: no fault, and
// every pen and font made is deleted and never used after. The hit test and the overflow
// finder walk the same text.
//
// Input: a header of 16-bit little-endian numbers, then the clue text. Missing header bytes
// read as 0. Each number is folded into a bounded range (any 16-bit value for sizes and
// positions), so the layout sees any text with any layout:
//   0 square size a      1 x         2 y0            3 line thickness   4 arrow thickness
//   5 centre text        6 weight    7 font squeeze  8 clue font height 9 clue font width
//  10 y for the hit test
//  then for each of the ten layout entries: line height (tenths of a percent), width set,
//  width ratio (thousandths), line raise (thousandths of the square size).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "drawing/document/kpoint.h"
#include "drawing/render/cluelayout.h"
#include "drawing/render/clueoverflow.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/testsupport/recordingsurface.h"

namespace {

constexpr int kBound = 0x7FFF;

class HeaderReader {
public:
    HeaderReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // The next number folded into -bound..bound.
    int next(int bound) {
        std::int16_t value = 0;
        if (at_ + 2 <= size_) value = static_cast<std::int16_t>(data_[at_] | data_[at_ + 1] << 8);
        at_ += 2;
        return value % (bound + 1);
    }
    std::string_view rest() const {
        if (at_ >= size_) return {};
        return {reinterpret_cast<const char*>(data_ + at_), size_ - at_};
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const render::DrawSettings defaults;
    HeaderReader in(data, size);
    const int a = in.next(kBound);
    const int x = in.next(kBound);
    const int y0 = in.next(kBound);

    render::DrawSettings settings = defaults;
    settings.lineThickness = in.next(kBound);
    settings.arrowThickness = in.next(kBound);
    settings.centreText = in.next(0x7FFF);
    settings.letterWeight = in.next(kBound);
    settings.fontSqueeze = in.next(kBound);
    render::FontDescription clueFont;
    clueFont.height = in.next(kBound);
    clueFont.width = in.next(kBound);
    const int hitY = in.next(kBound);

    document::KPoint square;
    for (int i = 0; i < document::kLayoutEntries; ++i) {
        square.lineHeight[i] = in.next(10 * kBound) / 10.0;
        square.widthSet[i] = in.next(2);
        square.widthRatio[i] = in.next(0x7FFF) / 1000.0;
        square.lineRaise[i] = in.next(0x7FFF) / 1000.0;
    }
    square.MakeClue(in.rest());

    render::RecordingSurface surface;
    render::LayOutClue(square, surface, settings, clueFont, a, x, y0);
    if (!surface.problems().empty()) std::abort();
    render::LineAt(square, a, hitY);

    render::RecordingSurface measured;
    render::findClueOverflow(square, measured, settings, clueFont, a, x, y0);
    if (!measured.problems().empty()) std::abort();
    return 0;
}
