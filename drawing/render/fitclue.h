#pragma once
// Clue text that fits itself: the line heights, widths and shifts of a clue square set so that
// every line lies inside the square, measured by the clue layout's own walk at one square size,
// as the legibility check (clueoverflow.h) measures.
//
// The rule: one common line height for all text lines, the largest at which they all fit;
// the lines kept in order and spread evenly from the top to the bottom (an equal gap above each
// and at least that gap below the last); the characters of a line narrowed from the standard
// width only where that line is still too wide. Nothing goes below the readable minimum; a text
// that does not fit even there is refused and the square stays as it was.
#include <string>

#include "clueoverflow.h"
#include "paintgrid.h"

namespace render {

// The readable minimum: no text line lower than this share of the square size, in percent...
constexpr double kFitMinLineHeight = 10.0;
// ...and no character narrower than this share of its line's height (the standard is 0.36).
constexpr double kFitMinWidthRatio = 0.24;

struct ClueFit {
    bool fitted = true;  // false: refused, the square is unchanged
    // Refused: the first line that runs out of the square even at the minimum, its text and
    // the edge it passes.
    int line = 0;
    std::string text;
    LineOverflow::Edge edge = LineOverflow::Edge::Right;
};

// Fits the text of `square` laid out at `place` (the square size, where its text starts and the
// square's own rectangle) with `clueFont` (the paint's clue font) and `settings`, measuring with
// `surface`'s fonts; nothing is drawn. Sets, for each text line L, the entries L reads: the
// height (entries L and L - 1, lineHeight), the width (entry L - 1, widthSet and widthRatio: the
// standard width, or a narrower one set explicitly) and the shift (entry L - 1, lineRaise). A
// rule below a text line gets the shift that puts it in the middle of the gap under that line,
// an arrow after the text that the layout lifts ('>', 0xBD, '<') the shift that puts it just
// below the first clue; the other markup elements' entries and the entries of no line stay as
// they were. A square without text, or a size below one pixel, is left alone and counts as
// fitted.
ClueFit fitClue(KPoint& square, DrawSurface& surface, const DrawSettings& settings,
                const FontDescription& clueFont, const CluePlace& place);

// The arrows after the text that the layout lifts put just below the first clue, as fitClue
// puts them, in the square laid out at `place` as it stands; nothing else changes.
void placeLiftedArrows(KPoint& square, DrawSurface& surface, const DrawSettings& settings,
                       const FontDescription& clueFont, const CluePlace& place);

// The message of a refusal (code page 1252, naming the line and its text).
std::string refusalText(const ClueFit& fit);

}  // namespace render
