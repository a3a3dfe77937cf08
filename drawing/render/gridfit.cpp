/*
 * Runs the clue fit over every clue square of a crossword, each placed where the window's paint
 * puts it. fitGrid works out the painted clue font and square size once, then walks rows top to
 * bottom and columns left to right, so refusals come out in reading order. refusalLine turns one
 * refusal into a line of text.
 */
#include "gridfit.h"

#include "gridoverflow.h"

namespace render {

GridFit fitGrid(CrosswordView& view, const DrawSettings& settings, DrawSurface& surface,
                int clientHeight, FitScope scope) {
    const FontDescription clueFont = paintedClueFont(view, settings);
    document::Samling& grid = view.doc.grid;
    const SquareSize size = paintedSquareSize(view, clientHeight);
    GridFit result;
    for (int r = 1; r <= grid.height(); ++r) {
        for (int c = 1; c <= grid.width(); ++c) {
            document::KPoint& square = grid.at(c, r);
            if (!square.isClue) continue;
            const CluePlace place = cluePlaceOf(size, view.margin, c, r);
            // In the Overflowing scope, a square whose lines all stay inside is skipped before
            // fitClue, so it is neither touched nor counted.
            if (scope == FitScope::Overflowing &&
                findClueOverflow(square, surface, settings, clueFont, place.a, place.x, place.y0,
                                 place.square)
                    .empty())
                continue;
            // The copy means a fit that leaves the layout exactly as it was is not counted as a
            // change. A refused square is left as it was by fitClue itself.
            const document::KPoint before = square;
            const ClueFit fit = fitClue(square, surface, settings, clueFont, place);
            if (!fit.fitted)
                result.refused.push_back({c, r, fit});
            else if (!(square == before))
                ++result.changed;
        }
    }
    return result;
}

std::string refusalLine(const SquareRefusal& refused) {
    return std::to_string(refused.column) + "," + std::to_string(refused.row) + ": " +
           refusalText(refused.fit);
}

}  // namespace render
