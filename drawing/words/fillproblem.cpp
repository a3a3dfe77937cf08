/*
 * Turns a grid into squares and runs for the filler, counts its free squares, checks it against a
 * later grid and writes a fill back. read lists the runs on a copy with a placeholder in every
 * empty square. It numbers each letter square the first time a run reaches it, and only then takes
 * the letters from the real grid. writeInto and describes depend on squares() keeping that order.
 */
#include "drawing/words/fillproblem.h"

#include <algorithm>
#include <cstdio>

#include "drawing/document/letters.h"
#include "drawing/words/patternindex.h"

namespace words {

namespace {

// The letter a word must have where the square holds `c`; 0 when no word can have it.
unsigned char spelledLetter(char c) {
    // Letters the document knows are spelled upper case; other bytes pass only when the pattern
    // index counts them as letters, else 0 marks the square unusable.
    if (document::IsLetter(c)) return static_cast<unsigned char>(document::UpperLetter(c));
    const auto byte = static_cast<unsigned char>(c);
    return PatternIndex::isLetter(byte) ? byte : 0;
}

}  // namespace

std::optional<FillProblem> FillProblem::read(const document::Samling& grid, std::string& error) {
    // The runs are those the grid lists once every free square holds a letter, so the grid
    // is listed with a stand-in letter in each.
    document::Samling probe = grid;
    for (int x = 1; x <= grid.width(); ++x)
        for (int y = 1; y <= grid.height(); ++y)
            if (document::isEmptyLetterSquare(grid.at(x, y))) probe.at(x, y).MakeLetter('?');

    FillProblem problem;
    // Per grid square, one column after another: its index in squares_, or -1 while no run of two
    // or more has reached it; the lone free count below reads these -1s.
    std::vector<int> indexAt(static_cast<std::size_t>(grid.width()) * grid.height(), -1);
    const auto squareAt = [&](int x, int y) {
        // Example: in a grid 5 high, square 2,3 sits at 1*5+2 = 7.
        int& index = indexAt[static_cast<std::size_t>(x - 1) * grid.height() + (y - 1)];
        if (index < 0) {
            index = static_cast<int>(problem.squares_.size());
            problem.squares_.push_back({x, y, 0});
        }
        return index;
    };
    // Across runs go first, so squares are numbered in the order across runs reach them, and a
    // square that only a down run crosses is numbered later.
    for (const bool across : {true, false}) {
        std::vector<document::GridWord> listed(across ? probe.CountAcross() : probe.CountDown());
        if (across) {
            probe.ListAcross(listed.data());
        } else {
            probe.ListDown(listed.data());
        }
        for (const document::GridWord& word : listed) {
            // The listed letters stop at 39; the run itself goes on to its end.
            const std::size_t length = across ? probe.WordAcross(word.column, word.row).size()
                                              : probe.WordDown(word.column, word.row).size();
            // A single square forms no run, and it gets no index unless a run of the other
            // direction passes through it.
            if (length < 2) continue;
            Run run{across, word.number, {}};
            for (std::size_t i = 0; i < length; ++i) {
                const int x = word.column + (across ? static_cast<int>(i) : 0);
                const int y = word.row + (across ? 0 : static_cast<int>(i));
                const int index = squareAt(x, y);
                (across ? problem.squares_[index].across : problem.squares_[index].down) =
                    static_cast<int>(problem.runs_.size());
                run.squares.push_back(index);
            }
            problem.runs_.push_back(std::move(run));
        }
    }
    for (Square& square : problem.squares_) {
        // Letters come from the original grid, not the probe, so empty squares keep letter 0.
        const document::KPoint& k = grid.at(square.column, square.row);
        if (document::isEmptyLetterSquare(k)) continue;
        square.letter = spelledLetter(k.text[0]);
        if (square.letter == 0) {
            char text[120];
            std::snprintf(text, sizeof text, "The square %d,%d holds \"%c\", which no word has",
                          square.column, square.row, k.text[0]);
            error = text;
            return std::nullopt;
        }
    }
    // Empty letter squares that no run reached never enter squares_, so they are counted here
    // apart.
    for (int x = 1; x <= grid.width(); ++x)
        for (int y = 1; y <= grid.height(); ++y)
            if (document::isEmptyLetterSquare(grid.at(x, y)) &&
                indexAt[(x - 1) * grid.height() + (y - 1)] < 0)
                ++problem.loneFree_;
    return problem;
}

std::string FillProblem::pattern(const Run& run) const {
    std::string letters;
    for (const int index : run.squares) {
        const unsigned char letter = squares_[index].letter;
        letters += letter ? static_cast<char>(letter) : '?';
    }
    return letters;
}

std::string FillProblem::place(const Run& run) const {
    const Square& first = squares_[run.squares.front()];
    return (run.across ? "across " : "down ") + std::to_string(first.column) + "," +
           std::to_string(first.row);
}

int FillProblem::freeSquares() const {
    int count = loneFree_;
    for (const Square& square : squares_)
        if (square.letter == 0) ++count;
    return count;
}

bool FillProblem::describes(const document::Samling& grid) const {
    std::string error;
    const auto now = read(grid, error);
    // Also false when the grid no longer reads or holds a different number of squares; only each
    // square's place and letter are compared, in order.
    return now && std::equal(squares_.begin(), squares_.end(), now->squares_.begin(),
                             now->squares_.end(), [](const Square& a, const Square& b) {
                                 return a.column == b.column && a.row == b.row &&
                                        a.letter == b.letter;
                             });
}

void FillProblem::writeInto(document::Samling& grid,
                            const std::vector<unsigned char>& letters) const {
    for (std::size_t i = 0; i < squares_.size() && i < letters.size(); ++i) {
        const Square& square = squares_[i];
        // Squares the grid gave are never overwritten, and a 0 leaves a free square empty.
        if (square.letter == 0 && letters[i] != 0)
            grid.at(square.column, square.row).MakeLetter(static_cast<char>(letters[i]));
    }
}

}  // namespace words
