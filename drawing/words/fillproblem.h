#pragma once
// A grid as the filler sees it: the letter squares that take part in a word run, and the runs
// of two or more of them across and down, as the runs the grid lists once every empty letter
// square holds a letter. A square keeps the letter it holds; an empty one is free.
// Qt-free.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawing/document/samling.h"

namespace words {

class FillProblem {
public:
    struct Square {
        int column;  // 1-based
        int row;
        // The letter it holds as the words spell it (upper case, code page 1252); 0 when empty.
        unsigned char letter;
        // The runs through it: across and down; -1 where it lies in no run of two or more.
        int across = -1;
        int down = -1;
    };
    struct Run {
        bool across;
        int number;  // 0-based among the runs of its direction, as the grid lists them
        std::vector<int> squares;  // indices into squares(), first letter first
    };

    // The problem of `grid`, or nothing with `error` set (code page 1252) when a square of a
    // run holds a character that no word can have there (a digit, a sign).
    static std::optional<FillProblem> read(const document::Samling& grid, std::string& error);

    const std::vector<Square>& squares() const { return squares_; }
    const std::vector<Run>& runs() const { return runs_; }
    // The run's letters, '?' for each free square: "H??SE".
    std::string pattern(const Run& run) const;
    // "across 3,1" (the run's first letter).
    std::string place(const Run& run) const;
    // How many squares are free, and how many of them lie in no run of two or more (nothing
    // says what they should hold: filling leaves them empty).
    int freeSquares() const;
    int loneFreeSquares() const { return loneFree_; }

    // True when `grid` still holds exactly these squares with these letters (an edit since the
    // problem was read would make a fill wrong, or out of range in a smaller grid).
    bool describes(const document::Samling& grid) const;
    // Writes `letters` (one per square of squares(), 0 = leave) into the free squares of
    // `grid`, the grid the problem was read from.
    void writeInto(document::Samling& grid, const std::vector<unsigned char>& letters) const;

private:
    std::vector<Square> squares_;
    std::vector<Run> runs_;
    int loneFree_ = 0;
};

}  // namespace words
