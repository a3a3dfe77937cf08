#include "gridarrows.h"

#include <algorithm>

#include "cluearrows.h"

namespace render {

namespace {

using document::Samling;

bool inside(const Samling& grid, int x, int y) {
    return x >= 1 && y >= 1 && x <= grid.width() && y <= grid.height();
}

// A square that belongs to a word run of the finished grid: a letter, or a letter square still
// empty, so the arrows can be set before the grid is filled.
bool inRun(const Samling& grid, int x, int y) {
    if (!inside(grid, x, y)) return false;
    const document::KPoint& square = grid.at(x, y);
    return !document::breaksRun(square) || document::isEmptyLetterSquare(square);
}

bool isClueSquare(const Samling& grid, int x, int y) {
    return inside(grid, x, y) && grid.at(x, y).isClue != 0;
}

// Whether a word of two or more letters going (dx, dy) starts at (x, y).
bool wordStartsAt(const Samling& grid, int x, int y, int dx, int dy) {
    return inRun(grid, x, y) && !inRun(grid, x - dx, y - dy) && inRun(grid, x + dx, y + dy);
}

}  // namespace

std::vector<ArrowKind> arrowsFromGrid(const Samling& grid, int column, int row) {
    std::vector<ArrowKind> arrows;
    if (!inside(grid, column, row) || inRun(grid, column, row)) return arrows;
    const int right = column + 1, below = row + 1;
    if (wordStartsAt(grid, right, row, 1, 0)) arrows.push_back(ArrowKind::Right);
    if (wordStartsAt(grid, right, row, 0, 1) && !isClueSquare(grid, right, row - 1))
        arrows.push_back(ArrowKind::RightThenDown);
    if (wordStartsAt(grid, column, below, 1, 0) && !isClueSquare(grid, column - 1, below))
        arrows.push_back(ArrowKind::DownThenRight);
    if (wordStartsAt(grid, column, below, 0, 1)) arrows.push_back(ArrowKind::Down);
    return arrows;
}

std::vector<ArrowKind> ClueSquareArrows::missing() const {
    std::vector<ArrowKind> lacking;
    for (ArrowKind kind : needed)
        if (std::find(has.begin(), has.end(), kind) == has.end()) lacking.push_back(kind);
    return lacking;
}

std::vector<ClueSquareArrows> arrowsOfClueSquares(const Samling& grid) {
    std::vector<ClueSquareArrows> squares;
    for (int row = 1; row <= grid.height(); ++row) {
        for (int column = 1; column <= grid.width(); ++column) {
            if (!grid.at(column, row).isClue) continue;
            squares.push_back({column, row, arrowsFromGrid(grid, column, row),
                               arrowsInText(grid.at(column, row).textView())});
        }
    }
    return squares;
}

}  // namespace render
