/*
 * Tests for the document model: KPoint squares with their RelaFont line layout, the Samling grid's
 * word runs, word lookups and resizing, and the byte helpers that uppercase and test letters.
 * Grids are built from strings by gridOf. runsOf turns the grid's across or down listing into
 * comparable WordRun values, so each expectation spells out number, start column, start row and
 * letters. Grid coordinates are 1-based, column first, as at(x, y) is used throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "drawing/document/letters.h"
#include "drawing/document/samling.h"

namespace document {
namespace {

// A default square has letter 0, is not a clue and has both separator lines set. Every layout
// entry has height 45 and ratio 0.36 with no width set. Only entry 0 has raise 0; the others have
// -0.1.
TEST(KPoint, DefaultIsAnEmptyLetterSquareWithDefaultLayout) {
    const KPoint k;
    EXPECT_EQ(k.Letter(), 0);
    EXPECT_EQ(k.isClue, 0);
    EXPECT_EQ(k.lineRight, 1);
    EXPECT_EQ(k.lineBottom, 1);
    for (int i = 0; i < kLayoutEntries; ++i) {
        EXPECT_EQ(k.lineHeight[i], 45.0);
        EXPECT_EQ(k.widthSet[i], 0);
        EXPECT_EQ(k.widthRatio[i], 0.36);
        EXPECT_DOUBLE_EQ(k.lineRaise[i], i == 0 ? 0.0 : -0.1);
    }
}

TEST(RelaFont, ResetLinesSetsOneLineOrAll) {
    RelaFont all;
    // A last argument of 0 resets every entry. Each gets height 38 and the default ratio 0.36,
    // since the width argument is 0 and no width is set, and every raise becomes 0.
    all.ResetLines(38, 0, 100, 0);
    for (int i = 0; i < kLayoutEntries; ++i) {
        EXPECT_DOUBLE_EQ(all.lineHeight[i], 38.0);
        EXPECT_EQ(all.widthSet[i], 0);
        EXPECT_EQ(all.widthRatio[i], 0.36);
        EXPECT_EQ(all.lineRaise[i], 0.0);
    }

    RelaFont third;
    third.reserved = 5.0;
    // With 3, only index 2 gets height 50, the width flag and ratio 0.4. The expected ratios match
    // second over first argument (20/50 = 0.4 here, 15/30 = 0.5 below). The other entries get
    // height 20.
    third.ResetLines(50, 20, 100, 3);
    for (int i = 0; i < kLayoutEntries; ++i) {
        EXPECT_DOUBLE_EQ(third.lineHeight[i], i == 2 ? 50.0 : 20.0) << i;
        EXPECT_EQ(third.widthSet[i], i == 2 ? 1 : 0) << i;
        EXPECT_DOUBLE_EQ(third.widthRatio[i], i == 2 ? 0.4 : 0.36) << i;
        EXPECT_EQ(third.lineRaise[i], 0.0);
    }
    // ResetLines also clears reserved.
    EXPECT_EQ(third.reserved, 0.0);
}

TEST(RelaFont, SetLinesKeepsRaisesAndOtherEntries) {
    RelaFont f;
    // SetLines with 2 changes only index 1 and leaves its raise at -0.1, where ResetLines would
    // zero it; entries 0 and 2 keep height 45.
    f.SetLines(30, 15, 100, 2);
    EXPECT_DOUBLE_EQ(f.lineHeight[1], 30.0);
    EXPECT_DOUBLE_EQ(f.widthRatio[1], 0.5);
    EXPECT_DOUBLE_EQ(f.lineRaise[1], -0.1);
    EXPECT_EQ(f.lineHeight[0], 45.0);
    EXPECT_EQ(f.lineHeight[2], 45.0);
}

TEST(KPoint, MakeLetterAndMakeClueKeepLayoutAndSeparators) {
    // A clue square built with text and a layout for entry index 2; lineRight is then cleared to
    // check that MakeLetter keeps separators.
    KPoint clue("Sol|^", 50, 20, 100, 3);
    clue.lineRight = 0;
    const RelaFont layout = clue;
    clue.MakeLetter('A');
    EXPECT_EQ(clue.Letter(), 'A');
    // Compares only the RelaFont base, so turning the clue into a letter must leave every layout
    // field identical.
    EXPECT_EQ(static_cast<const RelaFont&>(clue), layout);
    EXPECT_EQ(clue.lineRight, 0);

    KPoint letter;
    letter.MakeLetter('B');
    // MakeClue on a letter square sets isClue and drops the letter, so Letter() reads 0 again.
    letter.MakeClue("");
    EXPECT_EQ(letter.isClue, 1);
    EXPECT_EQ(letter.textView(), "");
    EXPECT_EQ(letter.Letter(), 0);

    // An empty view without any data (what a reader's empty rest gives) clears the text too.
    KPoint emptied("Sol", 45, 0, 100, 0);
    emptied.MakeClue(std::string_view{});
    EXPECT_EQ(emptied.textView(), "");
}

TEST(KPoint, ClueTextIsCutAt1999Bytes) {
    KPoint k;
    // 5000 bytes in, 1999 kept.
    k.MakeClue(std::string(5000, 'x'));
    EXPECT_EQ(k.textView().size(), 1999u);
}

// Builds a grid from rows: '.' clue square, '-' empty letter square, other bytes letters.
Samling gridOf(const std::vector<std::string>& rows) {
    // Width comes from the first row and height from the row count, so every row must be at least
    // as long as the first.
    Samling g(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 1; y <= g.height(); ++y)
        for (int x = 1; x <= g.width(); ++x) {
            // Grid coordinates are 1-based and the strings are 0-based, hence the -1 on both.
            const char c = rows[y - 1][x - 1];
            if (c == '.')
                g.at(x, y).MakeClue("clue");
            else if (c != '-')
                g.at(x, y).MakeLetter(c);
        }
    return g;
}

// Plain copy of a GridWord's fields so whole listings compare with == and print through operator<<
// on failure.
struct WordRun {
    int number, column, row;
    std::string letters;
    bool operator==(const WordRun&) const = default;
};
std::ostream& operator<<(std::ostream& os, const WordRun& r) {
    return os << r.number << " " << r.column << "," << r.row << " " << r.letters;
}

std::vector<WordRun> runsOf(const Samling& g, bool across) {
    // Count first sizes the buffer; List then writes that many entries through a raw pointer.
    std::vector<GridWord> words(across ? g.CountAcross() : g.CountDown());
    if (across)
        g.ListAcross(words.data());
    else
        g.ListDown(words.data());
    std::vector<WordRun> runs;
    for (const GridWord& w : words) runs.push_back({w.number, w.column, w.row, w.letters});
    return runs;
}

TEST(Samling, WordRunsBreakAtClueSquaresBlanksHashAndDel) {
    // Across, row 1 splits at '#' and '.' into AB, C, DE; row 2 splits at '.', '-', space and 0x7f
    // into X, Y, Z. Down runs go column by column: column 3 starts at row 2 below the '#', and
    // column 5 has none. Single letters count as runs, and numbers restart at 0 for each
    // direction.
    const Samling g = gridOf({"AB#C.DE", "X.Y- \x7fZ"});
    EXPECT_EQ(runsOf(g, true), (std::vector<WordRun>{{0, 1, 1, "AB"},
                                                     {1, 4, 1, "C"},
                                                     {2, 6, 1, "DE"},
                                                     {3, 1, 2, "X"},
                                                     {4, 3, 2, "Y"},
                                                     {5, 7, 2, "Z"}}));
    EXPECT_EQ(runsOf(g, false), (std::vector<WordRun>{{0, 1, 1, "AX"},
                                                      {1, 2, 1, "B"},
                                                      {2, 3, 2, "Y"},
                                                      {3, 4, 1, "C"},
                                                      {4, 6, 1, "D"},
                                                      {5, 7, 1, "EZ"}}));
}

TEST(Samling, WordsFromASquareStopAtABreakOrTheEdge) {
    const Samling g = gridOf({"AB#C.", "X.Y- "});
    struct Case {
        int x, y;
        std::string across, down;
    };
    // A word starts at the given square and runs to the next break, so (2,1) across is just "B". A
    // break square, or a square outside the 5x2 grid such as (6,1) or (1,3), gives "".
    for (const Case& c :
         {Case{1, 1, "AB", "AX"}, Case{2, 1, "B", "B"}, Case{3, 1, "", ""}, Case{4, 1, "C", "C"},
          Case{5, 1, "", ""}, Case{3, 2, "Y", "Y"}, Case{6, 1, "", ""}, Case{1, 3, "", ""}}) {
        EXPECT_EQ(g.WordAcross(c.x, c.y), c.across) << c.x << "," << c.y;
        EXPECT_EQ(g.WordDown(c.x, c.y), c.down) << c.x << "," << c.y;
    }
}

TEST(Samling, RunLongerThanTheRecordKeepsItsFirst39Letters) {
    // One 50-letter run is listed with only its first 39 letters.
    const Samling g = gridOf({std::string(50, 'Q')});
    const std::vector<WordRun> runs = runsOf(g, true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].letters, std::string(39, 'Q'));
}

TEST(Samling, ResizeKeepsTheOverlapAndAddsDefaultSquares) {
    // Shrinking 13x10 to 15x8 keeps square (13,8) with its letter and its cleared bottom line. The
    // new columns 14 and 15 hold default squares, and row 10 is lost.
    Samling g(13, 10);
    g.at(13, 8).MakeLetter('K');
    g.at(1, 10).MakeLetter('Z');
    g.at(13, 8).lineBottom = 0;
    g.Resize(15, 8);
    ASSERT_EQ(g.width(), 15);
    ASSERT_EQ(g.height(), 8);
    EXPECT_EQ(g.at(13, 8).Letter(), 'K');
    EXPECT_EQ(g.at(13, 8).lineBottom, 0);
    for (int x = 14; x <= 15; ++x)
        for (int y = 1; y <= 8; ++y) {
            EXPECT_EQ(g.at(x, y).Letter(), 0);
            EXPECT_EQ(g.at(x, y).lineBottom, 1);
        }
    // Narrowing to 2 columns while growing to 12 rows refills rows 9 to 12 with default squares.
    g.Resize(2, 12);
    EXPECT_EQ(g.at(1, 10).Letter(), 0) << "row 10 was dropped before and comes back empty";
    EXPECT_EQ(g.at(2, 12).isClue, 0);
}

TEST(Letters, UpperStringMapsDanishPositionsAndKeepsOthers) {
    std::string s =
        "\xC6"
        "ble\xF8{#1";
    UpperString(s);
    EXPECT_EQ(s,
              "\xC6"
              "BLE\xD8\xC6#1");
    struct Case {
        unsigned char c;
        unsigned char upper;
    };
    // UpperLetter gives 0 for every non-letter, and IsLetter must be true exactly when that result
    // is nonzero. Several bytes share one upper byte, for example '|' and 157 both give 216.
    for (const Case& k :
         {Case{'a', 'A'}, Case{'Z', 'Z'}, Case{'|', 216}, Case{157, 216}, Case{']', 197},
          Case{143, 197}, Case{146, 198}, Case{215, 215}, Case{247, 215}, Case{255, 0},
          Case{222, 0}, Case{223, 0}, Case{'#', 0}, Case{' ', 0}, Case{0, 0}, Case{127, 0}}) {
        // The helpers take char, so bytes above 127 are passed as char and compared as unsigned
        // char to avoid sign differences.
        EXPECT_EQ(static_cast<unsigned char>(UpperLetter(static_cast<char>(k.c))), k.upper)
            << int(k.c);
        EXPECT_EQ(IsLetter(static_cast<char>(k.c)), k.upper != 0) << int(k.c);
    }
}

}  // namespace
}  // namespace document
