#pragma once
// Grids for the filler's tests and benchmarks, drawn as text: '#' a clue square, '.' an empty
// letter square, any other character a letter square holding it.
#include <string_view>
#include <vector>

#include "drawing/document/samling.h"

namespace words::testing {

inline document::Samling gridFromPicture(const std::vector<std::string_view>& rows) {
    document::Samling grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 1; y <= grid.height(); ++y) {
        for (int x = 1; x <= grid.width(); ++x) {
            const char c = rows[y - 1][x - 1];
            if (c == '#') {
                grid.at(x, y).MakeClue("CLUE");
            } else if (c != '.') {
                grid.at(x, y).MakeLetter(c);
            }
        }
    }
    return grid;
}

// An 11 x 9 arrowword: clue squares along the top and the left edge and inside, 23 in all
// (a quarter of the squares less two); runs of 2 to 9 letters.
inline const std::vector<std::string_view> kArrowword11x9 = {
    "#.#.#.#.#.#",  //
    "....#......",  //
    "#...#...#..",  //
    "...#..#....",  //
    "#.....#....",  //
    "..#.#...#..",  //
    "#....#.....",  //
    "....#...#..",  //
    "#......#...",  //
};

// A 15 x 15 arrowword drawn the same way: 52 clue squares, runs of 2 to 9 letters.
inline const std::vector<std::string_view> kArrowword15x15 = {
    "#.#.#.#.#.#.#.#",  //
    "....#.....#....",  //
    "#...#....#.....",  //
    "...#...#....#..",  //
    "#.....#....#...",  //
    "..#.....#.....#",  //
    "#....#.....#...",  //
    "....#...#....#.",  //
    "##.#...#.#.#...",  //
    "..#....#....#..",  //
    "#...#.....#....",  //
    "....#..#.....#.",  //
    "#.....#...#....",  //
    "...#....#...#..",  //
    "#.....#....#...",  //
};

// A 15 x 15 crossword of the blocked kind, 34 blocks: every letter in a word across and
// down, two rows of 15 letters. Far harder to fill than an arrowword.
inline const std::vector<std::string_view> kBlocked15x15 = {
    "....#.....#....",  //
    "....#.....#....",  //
    "...............",  //
    "...#...##......",  //
    "###....#...#...",  //
    "......#...#....",  //
    ".....#...#.....",  //
    "....#.....#....",  //
    ".....#...#.....",  //
    "....#...#......",  //
    "...#...#....###",  //
    "......##...#...",  //
    "...............",  //
    "....#.....#....",  //
    "....#.....#....",  //
};

// Sixteen runs of two letters that cross nothing: with fewer than sixteen words of two letters
// no fill exists, and the search, trying every order of the words, runs until it is stopped
// or out of time.
inline const std::vector<std::string_view> kSixteenLoneRuns = {
    "..#..#..#..",  //
    "###########",  //
    "..#..#..#..",  //
    "###########",  //
    "..#..#..#..",  //
    "###########",  //
    "..#..#..#..",  //
};

}  // namespace words::testing
