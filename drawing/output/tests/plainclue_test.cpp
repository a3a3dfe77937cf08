/*
 * Checks how makePlainClue takes the n-th clue from a square's text. The tests cover how markup is
 * dropped, how line breaks become a space or join two parts, and how a clue that is absent or
 * empty is marked missing.
 */
#include "drawing/output/plainclue.h"

#include <gtest/gtest.h>

#include <string>

namespace output {
namespace {

TEST(PlainClue, DropsMarkupAndKeepsWordsApart) {
    struct Case {
        const char* name;
        std::string text;
        int n;
        std::string plain;
        bool missing;
    };
    // Clue numbers start at 1. "|_" parts one clue from the next, and a plain "_" ends a clue. In
    // every missing case the text is a single space.
    const Case cases[] = {
        {"first of two", "APPLE|_PEAR", 1, "APPLE", false},
        {"second of two", "APPLE|_PEAR", 2, "PEAR", false},
        {"hyphen and break join a word", "CROSS-|WORD", 1, "CROSSWORD", false},
        {"break between words is a space", "RED|BLUE", 1, "RED BLUE", false},
        {"no second clue", "RED", 2, " ", true},
        {"empty second clue", "APPLE|_", 2, " ", true},
        {"empty text", "", 1, " ", true},
        {"second clue starts with a rule", "APPLE|__X", 2, " ", true},
        {"clue ends at a rule", "TOP_BOTTOM", 1, "TOP", false},
        {"break at the end after a letter", "RED|", 1, "RED ", false},
        {"break before a digit goes with it", "RED|3X", 1, "REDX", false},
        {"break before a control byte", "A|\1B", 1, "A \1B", false},
        {"break after a non-letter", "9|A", 1, "9A", false},
        {"code page 1252 letters",
         "\xC6"
         "BLE|\xF8L",
         1,
         "\xC6"
         "BLE \xF8L",
         false},
        {"second clue keeps its own breaks", "X|_ONE|TWO", 2, "ONE TWO", false},
        {"line feeds part words", "Dyr\nmed\nhorn", 1, "Dyr med horn", false},
        {"CR LF parts words once", "CROSS-\r\nWORD|_ONE\r\nTWO", 2, "ONE TWO", false},
        {"other markup stays", "^ARROW", 1, "^ARROW", false},
    };
    for (const Case& c : cases) {
        const PlainClue clue = makePlainClue(c.text, c.n);
        EXPECT_EQ(clue.text, c.plain) << c.name;
        EXPECT_EQ(clue.missing, c.missing) << c.name;
    }
}

// Longer clues are cut to 199 characters, whether the clue comes first in the text or later.
TEST(PlainClue, HoldsAtMost199Characters) {
    EXPECT_EQ(makePlainClue(std::string(1999, 'A'), 1).text, std::string(199, 'A'));
    EXPECT_EQ(makePlainClue("B|_" + std::string(300, 'C'), 2).text, std::string(199, 'C'));
}

}  // namespace
}  // namespace output
