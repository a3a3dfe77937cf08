/*
 * Finds the clue lines that run out of their squares across a whole crossword, with each square
 * sized and placed as the window's paint does it. findGridOverflow takes the font from
 * paintedClueFont and the square size once, then walks the clue squares in reading order. It tags
 * each overflowing line with its square's column and row.
 */
#include "gridoverflow.h"

#include "paintgrid.h"

namespace render {

FontDescription paintedClueFont(const CrosswordView& view, const DrawSettings& settings) {
    FontDescription clueFont = view.clueFont;
    // Only the weight differs from the view's font: the paint draws clue text at the letter
    // weight.
    clueFont.weight = settings.letterWeight;
    return clueFont;
}

std::vector<SquareOverflow> findGridOverflow(const CrosswordView& view,
                                             const DrawSettings& settings, DrawSurface& surface,
                                             int clientHeight) {
    const FontDescription clueFont = paintedClueFont(view, settings);
    const document::Samling& grid = view.doc.grid;
    const SquareSize size = paintedSquareSize(view, clientHeight);
    std::vector<SquareOverflow> found;
    for (int r = 1; r <= grid.height(); ++r) {
        for (int c = 1; c <= grid.width(); ++c) {
            const document::KPoint& square = grid.at(c, r);
            if (!square.isClue) continue;
            const CluePlace place = cluePlaceOf(size, view.margin, c, r);
            for (const LineOverflow& line : findClueOverflow(
                     square, surface, settings, clueFont, place.a, place.x, place.y0, place.square))
                found.push_back({c, r, line});
        }
    }
    return found;
}

}  // namespace render
