#pragma once
// Laying out and drawing the text of one clue square, with its markup: line breaks ('|',
// LF, CR) and, at the start of a line, single characters that stand for rules and arrows.
// Every text line and every drawn element takes the next line number; line L is drawn with
// the metrics of line L of the square's layout (metrics.h).
#include <cstddef>
#include <string_view>

#include "drawing/document/kpoint.h"
#include "drawsettings.h"
#include "drawsurface.h"

namespace render {

using document::KPoint;

// Draws the clue text of `square` for a square of a x a pixels whose text starts at (x, y0).
// Uses the caller's text colour and background mode, `clueFont` (the paint's
// currentClueFont; its weight is replaced by letterWeight) and the drawing settings; leaves
// the surface's pen and font as it found them. Draws nothing, and makes no font, when a < 1
// or the square is not visible. Positions beyond the drawable range are cut to it.
void LayOutClue(const KPoint& square, DrawSurface& surface, const DrawSettings& settings,
                const FontDescription& clueFont, int a, int x, int y0);

// One text line as the layout places it. `left`, `top` are the top-left of a line drawn as it
// stands; a centred line is centred between `left` and `right` (and clipped to them). `font` is
// the font in use, selected on the surface while the observer hears of the line.
struct PlacedLine {
    int line = 0;  // 1-based line number
    std::string_view text;
    bool centred = false;
    int left = 0, top = 0, right = 0;
    const FontDescription& font;
};

// Hears of every non-empty text line the layout draws, just before it is drawn, and of the
// line numbers the markup elements take.
class ClueLineObserver {
public:
    virtual ~ClueLineObserver() = default;
    // `surface` is the layout's surface, with the line's font selected.
    virtual void line(const PlacedLine& line, DrawSurface& surface) = 0;
    // The markup element `code` took line number `line`; `y` is the running y it was drawn
    // from (0xA3, which takes no line, is not told).
    virtual void element(int line, unsigned char code, int y) { (void)line, (void)code, (void)y; }
};

// LayOutClue, telling `observer` (when not null) of each text line: the measuring of
// clueoverflow.h walks the text by this very code.
void LayOutClue(const KPoint& square, DrawSurface& surface, const DrawSettings& settings,
                const FontDescription& clueFont, int a, int x, int y0, ClueLineObserver* observer);

struct LineHit {
    int line = 0;    // 1-based line number
    int height = 0;  // the line's height (or the element's step)
    int bottom = 0;  // the running y where the walk stopped
    bool operator==(const LineHit&) const = default;
};

// The line whose vertical step first passes y, for the square drawn with its top at 2 (the
// clue editor's preview). Walks the text exactly as the layout does, without drawing;
// heights and positions beyond the drawable range are cut to it.
LineHit LineAt(const KPoint& square, int a, int y);

// Whether `c` stands for a drawn element when it starts a line.
bool isMarkup(char c);
// Whether the element `c` moves the running y up (by two thirds of the square, less its raise):
// it is drawn beside the lines above it and lifts everything after it.
bool elementMovesUp(char c);
// How far the element `c` on line `line` moves the running y down (negative: up), in a square
// of `a` pixels.
int elementStepPx(const KPoint& square, int a, int line, unsigned char c);
// '|', line feed and carriage return.
bool isLineBreak(char c);
// The last character the rule '_' at `i` takes as its own: a second '_' (the long rule) and
// then one '|' directly behind it.
std::size_t swallowAfterRule(std::string_view text, std::size_t i);

}  // namespace render
