#pragma once
// The review of a crossword's solution words without a window: the word list read off the
// grid, each word's relations in the word base, the ten rows of the page shown, the marks for
// the two collect lists and the appending of the marked words to their files.
#include <functional>
#include <string>
#include <vector>

#include "drawing/document/gridword.h"
#include "drawing/document/samling.h"
#include "drawing/words/collectfilenames.h"
#include "drawing/words/lexnode.h"

namespace words {

// Related-word entries a load filled: counted from the first up to the first empty one.
int countRelations(const BASESTRUCT& record);

// What one of the ten rows shows.
struct ReviewRow {
    bool visible = false;
    bool selected = false;
    std::string word;       // the word button's caption
    std::string relations;  // decimal, or " - " for none
    bool collect1 = false;
    bool collect2 = false;
    std::string position;  // "column,row" of the first letter
};

class WordReview {
public:
    static constexpr int kRows = 10;

    // The across runs of `grid`, then its down runs.
    explicit WordReview(const document::Samling& grid);
    WordReview(const WordReview&) = delete;
    WordReview& operator=(const WordReview&) = delete;

    // Sets every word's relations from `relationsOf`(letters).
    void countRelations(const std::function<int(const char*)>& relationsOf);

    int count() const { return static_cast<int>(words_.size()); }
    const std::vector<document::GridWord>& words() const { return words_; }

    // The scroll bar runs 0 ... count() with a page step of ten rows.
    int scrollMaximum() const { return count(); }
    int top() const { return top_; }
    void scrollTo(int position);

    // Row r = 0 ... 9 shows the word top + r, if there is one.
    ReviewRow row(int r) const;
    // The marks set in row r go into the word it shows; rows without a word are ignored.
    void setSelected(int r, bool on);
    void setCollect1(int r, bool on);
    void setCollect2(int r, bool on);

    // "Words %d to %d of %d".
    std::string footer() const;

    // Appends every marked word with a CR LF line end to its list's file (created if
    // missing), in list order. Returns the names of the files that could not be opened; the
    // words of the other file are written all the same.
    std::vector<std::string> writeCollected(const CollectFileNames& names) const;

private:
    document::GridWord* wordInRow(int r);

    std::vector<document::GridWord> words_;
    int top_ = 0;
};

}  // namespace words
