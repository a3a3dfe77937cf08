/*
 * Tests the texts behind the web export. makeWebTexts turns a grid into an across section, a down
 * list, a letter file, and a clue file built from them. makeAppletTag builds the HTML tag, and
 * webBaseName and modelName derive names from a chosen path. Grids are built from rows of tokens
 * by makeGrid, and expected texts are joined by lines with "\r\n" endings. The numbered cases pin,
 * for each numbered position, whether its line holds a placeholder, nothing, a blank, or part of a
 * clue.
 */
#include "drawing/output/webtexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace output {
namespace {

// Rows of squares: a one-character token is a letter square, "=text" a clue square.
document::Samling makeGrid(const std::vector<std::vector<std::string>>& rows) {
    // The width is taken from the first row and the height from the number of rows, so each row
    // must have the same number of tokens. Grid coordinates start at 1, hence the shift by one
    // when reading tokens.
    document::Samling grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 1; y <= grid.height(); ++y)
        for (int x = 1; x <= grid.width(); ++x) {
            const std::string& token = rows[y - 1][x - 1];
            // Only the first character decides: "=TOP|_TWO" becomes a clue square with the text
            // "TOP|_TWO", and any other token is a letter square holding its first character.
            if (token[0] == '=')
                grid.at(x, y).MakeClue(token.substr(1));
            else
                grid.at(x, y).MakeLetter(token[0]);
        }
    return grid;
}

// Each line, the last one too, ends in "\r\n"; an empty list gives an empty string.
std::string lines(const std::vector<std::string>& text) {
    std::string out;
    for (const std::string& line : text) out += line + "\r\n";
    return out;
}

// In an all-letter 3 × 3 grid, five squares are numbered: the first row's three and the first
// column's lower two. A position that starts a column gets the "-" placeholder across, and one
// that starts a row of the first row gets the "|" placeholder down; the other positions get empty
// lines.
TEST(WebTexts, LetterSquaresOnlyOpenTheFirstRowAndColumn) {
    const WebTexts texts =
        makeWebTexts(makeGrid({{"A", "B", "C"}, {"D", "E", "F"}, {"G", "H", "I"}}));
    EXPECT_EQ(texts.acrossSection,
              lines({"vandrette ord", "???? 1 -", "", "", "???? 4 -", "???? 5 -"}));
    EXPECT_EQ(texts.downList,
              lines({"lodrette ord", "????? 1 |", "????? 2 |", "????? 3 |", "", ""}));
    EXPECT_EQ(texts.letterFile, lines({"ABC", "DEF", "GHI", " ", " ", " ", " "}));
    // The clue file is the across section, a " " line, the down list, and then four " " lines, as
    // the letter file also ends in four.
    EXPECT_EQ(texts.clueFile(), lines({"vandrette ord", "???? 1 -", "", "", "???? 4 -", "???? 5 -",
                                       " ", "lodrette ord", "????? 1 |", "????? 2 |", "????? 3 |",
                                       "", "", " ", " ", " ", " "}));
}

// Every rule and every branch of it; the comments give the position, its square (row,
// column) and the rule.
TEST(WebTexts, ClueSquaresGiveTheirPlainCluesByPosition) {
    // Six columns, five rows. Position 13 shows the clue text reformatted: "A-B|C" comes out as
    // "AB C".
    const document::Samling grid = makeGrid({
        {"A", "=TOP|_TWO", "B", "C", "=EDGE", "D"},
        {"E", "F", "=MID", "G", "H", "I"},
        {"=LEFT|_RIGHT", "J", "K", "=X", "L", "=END"},
        {"M", "N", "=A-B|C", "O", "P", "Q"},
        {"R", "S", "T", "U", "=LAST", "V"},
    });
    const WebTexts texts = makeWebTexts(grid);
    EXPECT_EQ(texts.acrossSection, lines({
                                       "vandrette ord",
                                       "???? 1 -",   // 1 (0,0) rule 1
                                       "????? 2 -",  // 2 (0,2) rule 2, open to the right
                                       "",           // 3 (0,3) rule 3
                                       " ",          // 4 (0,5) rule 2, last column
                                       "???? 5 -",   // 5 (1,0) rule 5
                                       "",           // 6 (1,1) rule 6, letter to the left
                                       "MID",        // 7 (1,3) rule 7
                                       "",           // 8 (1,4) rule 6
                                       "LEFT",       // 9 (2,1) rule 7, second clue present
                                       "",           // 10 (2,2) rule 6
                                       " ",          // 11 (2,4) rule 7, first branch
                                       "RIGHT",      // 12 (3,0) rule 4
                                       "AB C",       // 13 (3,3) rule 6, clue to the left
                                       "",           // 14 (3,5) rule 6
                                       "???? 15 -",  // 15 (4,0) rule 5
                                       "",           // 16 (4,2) rule 6
                                       "LAST",       // 17 (4,5) rule 7, last row
                                   }));
    EXPECT_EQ(texts.downList, lines({
                                  "lodrette ord",
                                  "????? 1 |",   // 1
                                  "TOP",         // 2: clue 1 to the left
                                  "????? 3 |",   // 3
                                  "EDGE",        // 4
                                  "",            // 5
                                  "TWO",         // 6: clue 2 above
                                  " ",           // 7
                                  "EDGE",        // 8: no clue 2 above, so clue 1
                                  " ",           // 9
                                  " ",           // 10: clue square below
                                  " ",           // 11
                                  "????? 12 |",  // 12: letter below
                                  " ",           // 13: second row from the bottom
                                  " ",           // 14
                                  "",            // 15
                                  " ",           // 16
                                  " ",           // 17
                              }));
    // Rule 8 opens nothing: 17 positions in 22 letter squares.
    EXPECT_EQ(texts.letterFile,
              lines({"A BC D", "EF GHI", " JK L ", "MN OPQ", "RSTU V", " ", " ", " ", " "}));
}

// A one-square-wide column and a one-square-high row. In both, the clue square is the only
// numbered position, so each list holds just its heading and one line.
TEST(WebTexts, ClueInTheFirstRowOrColumnBeforeTheEdge) {
    const WebTexts column = makeWebTexts(makeGrid({{"=UP|_DOWN"}, {"A"}}));
    EXPECT_EQ(column.acrossSection, lines({"vandrette ord", "DOWN"}));
    EXPECT_EQ(column.downList, lines({"lodrette ord", " "}));
    const WebTexts row = makeWebTexts(makeGrid({{"=LEFT", "A"}}));
    EXPECT_EQ(row.acrossSection, lines({"vandrette ord", " "}));
    EXPECT_EQ(row.downList, lines({"lodrette ord", "LEFT"}));
}

// Only the first square is made a letter; the second stays as a new grid holds it. The expected
// text is built with an explicit length of 4 because a string literal's "\0" would otherwise end
// it.
TEST(WebTexts, EmptyLetterSquareIsAZeroByte) {
    document::Samling grid(2, 1);
    grid.at(1, 1).MakeLetter('Q');
    const WebTexts texts = makeWebTexts(grid);
    EXPECT_EQ(texts.letterFile, std::string("Q\0\r\n", 4) + lines({" ", " ", " ", " "}));
}

TEST(WebTexts, AppletTagSizesTheAppletByTheGrid) {
    EXPECT_EQ(makeAppletTag("web", 13, 10),
              "<p>\r\n<applet code=\"kryds.class\" width=\"398\" height=\"388\">\r\n"
              "\t<param name=\"model\" value=\"web\">\r\n"
              "\t<param name=\"X\" value=\"13\">\r\n"
              "\t<param name=\"Y\" value=\"10\">"
              "Your browser do not support java - sorry\r\n</applet>\r\n</p>\r\n");
    // The model value is HTML-escaped: the quote, "<", ">" and "&" each become their entity.
    EXPECT_NE(makeAppletTag("a\"b<c>&d", 1, 1).find("value=\"a&quot;b&lt;c&gt;&amp;d\""),
              std::string::npos);
}

TEST(WebTexts, BaseAndModelNames) {
    struct Case {
        const char* chosen;
        const char* base;
        const char* model;
    };
    // Only the last extension of the last path part is dropped, so "week.12" as a folder keeps its
    // dot and "a.b.c" loses only ".c". Backslashes and a drive's colon separate folders as well,
    // and the model name is the base without its folders.
    const Case cases[] = {
        {"web.kzt", "web", "web"},
        {"/tmp/puzzles/web.kzt", "/tmp/puzzles/web", "web"},
        {"/tmp/week.12/web", "/tmp/week.12/web", "web"},
        {"/tmp/a.b.c", "/tmp/a.b", "a.b"},
        {"web", "web", "web"},
        {"c:\\Kryds\\web.kzt", "c:\\Kryds\\web", "web"},
        {"c:web.kzt", "c:web", "web"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(webBaseName(c.chosen), c.base) << c.chosen;
        EXPECT_EQ(modelName(webBaseName(c.chosen)), c.model) << c.chosen;
    }
}

}  // namespace
}  // namespace output
