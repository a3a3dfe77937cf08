#pragma once
// The grid: width x height squares, addressed 1-based by column and row.
#include <cstdint>
#include <string>
#include <vector>

#include "gridword.h"
#include "kpoint.h"

namespace document {

class Samling {
public:
    Samling(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // 1 <= x <= width, 1 <= y <= height.
    KPoint& at(int x, int y) { return columns_[x - 1][y - 1]; }
    const KPoint& at(int x, int y) const { return columns_[x - 1][y - 1]; }

    // Keeps the overlapping squares; every new square is a default square.
    void Resize(int newWidth, int newHeight);

    int CountAcross() const;
    int CountDown() const;
    // Fill consecutive records from `records`, which must hold CountAcross() (CountDown())
    // entries. Runs longer than 39 letters keep their first 39.
    void ListAcross(GridWord* records) const;
    void ListDown(GridWord* records) const;

    // The letters from (x, y) to the right, or downwards, up to the grid's edge or the first
    // square that breaks a run; empty when (x, y) lies outside the grid or breaks a run itself.
    std::string WordAcross(int x, int y) const;
    std::string WordDown(int x, int y) const;

private:
    std::vector<std::vector<KPoint>> columns_;  // columns_[x-1][y-1]
    int width_ = 0;
    int height_ = 0;
};

// True when the square breaks a word run: no letter, a space, '#' or 127.
bool breaksRun(const KPoint& square);

// A letter square whose letter is still to come: no clue, no letter or a space. It breaks the
// runs the grid lists today but belongs to the runs of the finished grid.
bool isEmptyLetterSquare(const KPoint& square);

}  // namespace document
