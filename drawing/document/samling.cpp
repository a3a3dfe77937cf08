/*
 * Keeps the grid as one vector of squares per column, so at(x, y) reads columns_[x-1][y-1]. Words
 * are read by walking from one square in a fixed direction until a square breaks the run or the
 * edge is reached. walkRuns numbers every run across the whole grid and hands each letter to a
 * functor. Counter uses that walk to count runs, and Lister uses it to fill one GridWord record
 * per run. ListAcross and ListDown therefore need an array sized by the matching count first.
 */
#include "samling.h"

namespace document {

Samling::Samling(int width, int height) : width_(width), height_(height) {
    columns_.reserve(width);
    for (int x = 0; x < width; ++x) columns_.emplace_back(height);
}

// New columns start with the old height and then grow with the rest. For example, going from 3x2
// to 4x5, column 4 is made with 2 default squares and then resized to 5, like columns 1 to 3.
void Samling::Resize(int newWidth, int newHeight) {
    columns_.resize(newWidth, std::vector<KPoint>(height_));
    for (auto& column : columns_) column.resize(newHeight);
    width_ = newWidth;
    height_ = newHeight;
}

bool breaksRun(const KPoint& square) {
    const char c = square.Letter();
    return c == 0 || c == ' ' || c == '#' || c == 127;
}

bool isEmptyLetterSquare(const KPoint& square) {
    return !square.isClue && (square.text[0] == 0 || square.text[0] == ' ');
}

namespace {

std::string wordFrom(const Samling& grid, int x, int y, int dx, int dy) {
    std::string word;
    // The bounds test also covers the start square, so a start outside the grid returns an empty
    // word without touching at().
    for (; x >= 1 && y >= 1 && x <= grid.width() && y <= grid.height(); x += dx, y += dy) {
        const KPoint& k = grid.at(x, y);
        if (breaksRun(k)) break;
        word += k.Letter();
    }
    return word;
}

}  // namespace

std::string Samling::WordAcross(int x, int y) const { return wordFrom(*this, x, y, 1, 0); }

std::string Samling::WordDown(int x, int y) const { return wordFrom(*this, x, y, 0, 1); }

namespace {
// Walks the runs across (row by row) or down (column by column), calling
// onLetter(number, first, column, row, letter) for every letter of a run.
template <typename OnLetter>
void walkRuns(const Samling& grid, bool across, OnLetter& onLetter) {
    const int lines = across ? grid.height() : grid.width();
    const int length = across ? grid.width() : grid.height();
    // The number runs on over all lines, not per line, so it serves directly as the index into the
    // records. For example, in a row "AB#C", A and B get 0, the '#' closes that run and makes it
    // 1, C gets 1, and the row's end makes it 2.
    int number = 0;
    for (int line = 1; line <= lines; ++line) {
        bool inRun = false;
        for (int pos = 1; pos <= length; ++pos) {
            const int column = across ? pos : line;
            const int row = across ? line : pos;
            const KPoint& k = grid.at(column, row);
            if (breaksRun(k)) {
                if (inRun) ++number;
                inRun = false;
                continue;
            }
            onLetter(number, !inRun, column, row, k.Letter());
            inRun = true;
        }
        // A run that reaches the edge is closed here, so the next line's first run gets a new
        // number.
        if (inRun) ++number;
    }
}

struct Counter {
    int count = 0;
    // One first letter per run, so the count equals the number walkRuns ends with, single-letter
    // runs included.
    void operator()(int, bool first, int, int, char) {
        if (first) ++count;
    }
};

struct Lister {
    GridWord* records;
    int length = 0;
    void operator()(int number, bool first, int column, int row, char letter) {
        GridWord& w = records[number];
        // length is reset on each run's first letter, because one Lister serves every run in turn.
        if (first) {
            w.number = number;
            w.column = column;
            w.row = row;
            w.letters[0] = 0;
            length = 0;
        }
        // Runs longer than the record keep their first letters.
        if (length < kGridWordLetters - 1) {
            w.letters[length++] = letter;
            w.letters[length] = 0;
        }
    }
};
}  // namespace

int Samling::CountAcross() const {
    Counter c;
    walkRuns(*this, true, c);
    return c.count;
}

int Samling::CountDown() const {
    Counter c;
    walkRuns(*this, false, c);
    return c.count;
}

void Samling::ListAcross(GridWord* records) const {
    Lister l{records};
    walkRuns(*this, true, l);
}

void Samling::ListDown(GridWord* records) const {
    Lister l{records};
    walkRuns(*this, false, l);
}

}  // namespace document
