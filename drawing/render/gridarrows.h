#pragma once
// The arrows a clue square needs, read from the grid: the words (runs of two or more letters,
// as the word list reads them) that start in the square to its right or the square below it.
//
// A word is clued by the clue square in line with it: an across word by the clue square left
// of its first letter, a down word by the one above it. Only where that square is no clue
// square (the grid's edge, or a blocked square) does the clue square beside it take the word
// with a bent arrow: a down word starting right of it (right-then-down), an across word
// starting below it (down-then-right).
#include <string_view>
#include <vector>

#include "arrowkinds.h"
#include "drawing/document/samling.h"

namespace render {

// The arrows the square at (column, row) needs, in ArrowKind order; none for a square that
// holds a letter (an empty letter square is taken as the clue square it is about to become).
std::vector<ArrowKind> arrowsFromGrid(const document::Samling& grid, int column, int row);

// One clue square's arrows: those the grid implies and those its text has.
struct ClueSquareArrows {
    int column = 0;  // 1-based
    int row = 0;
    std::vector<ArrowKind> needed;  // ArrowKind order
    std::vector<ArrowKind> has;     // text order
    // The needed arrows the text lacks.
    std::vector<ArrowKind> missing() const;
};

// Every clue square of the grid in reading order (rows top to bottom, squares left to right).
std::vector<ClueSquareArrows> arrowsOfClueSquares(const document::Samling& grid);

}  // namespace render
