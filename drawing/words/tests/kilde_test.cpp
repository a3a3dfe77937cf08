// Name lists from their files.
#include "drawing/words/kilde.h"

#include <gtest/gtest.h>

#include "drawing/words/tests/wordbasefixture.h"

namespace words {
namespace {

class KildeFile : public testing::WordBaseFixture {};

// Nine slots, less the two for the unknown source, leave seven file lines to read. The **SLUT**
// line, the repeated Ordbog and Ukendt, and the empty line each use up a line but add no name. So
// Last lands in slot 4, and Not read is never reached.
TEST_F(KildeFile, SlutLinesAndRepeatsTakeAPlaceButAreNotStored) {
    write(file("SYNKILDE.hac"),
          "Ordbog\r\n**SLUT**\r\nAvis\r\nOrdbog\r\nUkendt\r\n\r\nLast\r\nNot read\r\n");
    Kilde list("Synkilde.HAC", 9);  // 7 lines are read
    list.read(dir);
    const std::vector<std::string> expected = {"Ukendt", "Ukendt", "Ordbog", "Avis", "Last",
                                               "",       "",       "",       ""};
    ASSERT_EQ(list.count(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(list.name(i), expected[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(list.indexOf("Avis"), 3);
    EXPECT_EQ(list.indexOf("Ukendt"), 0);
    // Slots left empty do not count as holding the empty name, and a slot past the count gives an
    // empty name.
    EXPECT_EQ(list.indexOf(""), -1);
    EXPECT_EQ(list.name(99), "");
}

TEST_F(KildeFile, AMissingFileLeavesTheTwoUnknownSlotsAndLongNamesAreCut) {
    Kilde missing("Grammar.HAC", 32);
    missing.read(dir);
    EXPECT_EQ(missing.name(1), "Ukendt");
    EXPECT_EQ(missing.name(2), "");

    write(file("Grammar.HAC"), std::string(250, 'n') + "\nNoun");
    Kilde list("Grammar.HAC", 32);
    list.read(dir);
    // A 250-character line keeps only its first 199 characters.
    EXPECT_EQ(list.name(2), std::string(199, 'n'));
    EXPECT_EQ(list.name(3), "Noun");  // the last line needs no line end
}

}  // namespace
}  // namespace words
