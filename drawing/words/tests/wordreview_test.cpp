/*
 * Tests the word review of a grid row. It lists across runs, then down runs, with relation counts
 * and 1-based positions, and pages them ten rows at a time under a footer. Marks stay with words
 * rather than rows, and marked words are appended to two collect files with CRLF endings.
 * runWordReview writes only when its callback returns true and reports files it cannot open.
 * CollectFileNames has defaults and cuts names at 255 characters.
 */
#include "drawing/words/wordreview.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "drawing/words/reviewcommand.h"
#include "drawing/words/symbase.h"
#include "platform/messages.h"
#include "rowgrid.h"
#include "wordbasefixture.h"

namespace words {
namespace {

using testing::rowOf;

// 11 across runs (ten of one letter and "KL") and 12 down runs of one letter: 23 words.
const std::string k23Words = "A.B.C.D.E.F.G.H.I.J.KL";

TEST(WordReview, ListsAcrossThenDownWithSingleLetterRunsAndRelations) {
    WordReview review(rowOf("HEST.O"));
    // The counter gets each word's text; only HEST counts 3, so every other row shows " - " in
    // place of a number.
    review.countRelations([](const char* word) { return std::strcmp(word, "HEST") == 0 ? 3 : 0; });
    std::vector<std::string> shown;
    for (int r = 0; r < WordReview::kRows; ++r)
        if (review.row(r).visible)
            shown.push_back(review.row(r).word + " " + review.row(r).relations + " " +
                            review.row(r).position);
    // Seven rows appear: the across runs HEST at 1,1 and O at 6,1, then one down run per lettered
    // column. The '.' column gives no run, so column 5 is absent.
    EXPECT_EQ(shown, (std::vector<std::string>{"HEST 3 1,1", "O  -  6,1", "H  -  1,1", "E  -  2,1",
                                               "S  -  3,1", "T  -  4,1", "O  -  6,1"}));
}

// countRelations stops at the first synonym with empty text, so a record with two synonyms counts
// 2.
TEST(WordReview, RelationsAreCountedUpToTheFirstEmptyEntry) {
    EXPECT_EQ(countRelations(testing::record("HEST")), 0);
    EXPECT_EQ(countRelations(testing::record("HEST", {"GAUL", "OEG"})), 2);
    BASESTRUCT full = testing::record("HEST");
    // With every slot filled the count stops at the array's size, LEXNODE_SYNONYMS.
    for (SYNONYM& s : full.synonyms) std::strcpy(s.text, "X");
    EXPECT_EQ(countRelations(full), LEXNODE_SYNONYMS);
}

// 23 words give pages at positions 0, 10 and 20. The last page shows words 21 to 23 in rows 0 to 2
// and hides rows 3 to 9.
TEST(WordReview, PagesOfTenRowsHideTheRowsBehindTheLastWord) {
    WordReview review(rowOf(k23Words));
    ASSERT_EQ(review.count(), 23);
    EXPECT_EQ(review.scrollMaximum(), 23);
    struct Page {
        int position;
        const char* footer;
        int visibleRows;
    };
    for (const Page& page :
         {Page{0, "Words 1 to 10 of 23", 10}, Page{10, "Words 11 to 20 of 23", 10},
          Page{20, "Words 21 to 23 of 23", 3}}) {
        review.scrollTo(page.position);
        EXPECT_EQ(review.footer(), page.footer);
        for (int r = 0; r < WordReview::kRows; ++r)
            EXPECT_EQ(review.row(r).visible, r < page.visibleRows)
                << page.footer << " row " << r + 1;
    }
    // At position 20, row 2 holds word 23, which is L.
    EXPECT_EQ(review.row(2).word, "L");  // the last down run
}

// Row 1 is word 2 at position 0 and word 12 at position 10, so a mark set through a row must
// follow the word.
TEST(WordReview, MarksStayWithTheirWordsAcrossScrolling) {
    WordReview review(rowOf(k23Words));
    review.setCollect1(1, true);
    review.setSelected(2, true);
    review.scrollTo(10);
    EXPECT_FALSE(review.row(1).collect1);
    review.setCollect2(1, true);
    review.scrollTo(20);
    // At position 20 only rows 0 to 2 show words, so row 5 marks nothing and the total below stays
    // 2.
    review.setCollect1(5, true);  // a hidden row shows no word: nothing is marked
    review.scrollTo(0);
    EXPECT_TRUE(review.row(1).collect1);
    EXPECT_TRUE(review.row(2).selected);
    review.scrollTo(10);
    EXPECT_TRUE(review.row(1).collect2);
    int marked = 0;
    for (const document::GridWord& w : review.words()) marked += w.collect1 + w.collect2;
    // Only collect1 and collect2 are summed, so the selected mark on word 2 is not counted.
    EXPECT_EQ(marked, 2);
}

class CollectFiles : public testing::WordBaseFixture {};

TEST_F(CollectFiles, MarkedWordsAreAppendedToTheirFilesWithCrLf) {
    // Rows are 0 HEST, 1 OG, 2 H, 3 E, 4 S, 5 T, 6 O and 7 G, so row 6 is O.
    WordReview review(rowOf("HEST.OG"));  // HEST, OG, H, E, S, T, O, G
    review.setCollect1(0, true);
    review.setCollect2(0, true);
    review.setCollect1(6, true);
    CollectFileNames names;
    names.set(file("delete.txt"), file("observe.txt"));
    // The existing line must survive, which shows the words are appended, in list order, rather
    // than overwriting.
    write(names.list1, "OLD\r\n");
    EXPECT_TRUE(review.writeCollected(names).empty());
    EXPECT_EQ(read(names.list1), "OLD\r\nHEST\r\nO\r\n");
    EXPECT_EQ(read(names.list2), "HEST\r\n");
}

// The missing directory makes list1 unopenable; the other file is still written and only the
// failing name is returned.
TEST_F(CollectFiles, AFileThatCannotBeOpenedIsNamedAndTheOtherIsStillWritten) {
    WordReview review(rowOf("HEST"));
    review.setCollect1(0, true);
    review.setCollect2(1, true);
    CollectFileNames names;
    names.set(file("missing/delete.txt"), file("observe.txt"));
    EXPECT_EQ(review.writeCollected(names), std::vector<std::string>{names.list1});
    // In a single "HEST" row, row 1 is the down run H.
    EXPECT_EQ(read(names.list2), "H\r\n");
}

// With no marks, neither file is created, not even empty.
TEST_F(CollectFiles, NoMarksWriteNoFiles) {
    WordReview review(rowOf("HEST"));
    CollectFileNames names;
    names.set(file("delete.txt"), file("observe.txt"));
    EXPECT_TRUE(review.writeCollected(names).empty());
    EXPECT_FALSE(std::filesystem::exists(names.list1));
    EXPECT_FALSE(std::filesystem::exists(names.list2));
}

// The first run's callback returns false and the second's returns true. Only the second writes
// list2 and shows one message, built by collectFileFailedText and naming list1's path.
TEST_F(CollectFiles, CancelWritesNothingAndOkReportsTheFileThatCannotBeOpened) {
    platform::MessageRecorder recorder;
    platform::ScopedMessageService guard(recorder);
    CollectFileNames names;
    names.set(file("missing/delete.txt"), file("observe.txt"));
    auto markBoth = [](WordReview& review) {
        review.setCollect1(0, true);
        review.setCollect2(0, true);
    };
    runWordReview(rowOf("HEST"), nullptr, names, [&](WordReview& review) {
        markBoth(review);
        return false;
    });
    EXPECT_FALSE(std::filesystem::exists(names.list2));
    EXPECT_TRUE(recorder.shown.empty());

    runWordReview(rowOf("HEST"), nullptr, names, [&](WordReview& review) {
        markBoth(review);
        return true;
    });
    EXPECT_EQ(read(names.list2), "HEST\r\n");
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, collectFileFailedText(names.list1));
    EXPECT_NE(recorder.shown[0].text.find(names.list1), std::string::npos);
}

// The name's bytes must reach the file system unchanged, leaving exactly one entry with that name
// in the directory.
TEST_F(CollectFiles, NamesBeyondAsciiAreTheFileNamesOnDisk) {
    WordReview review(rowOf("HEST"));
    review.setCollect1(0, true);
    CollectFileNames names;
    names.set(file("\xC3\xB8"
                   "del\xC3\xA6g liste.txt"),
              file("observe.txt"));
    EXPECT_TRUE(review.writeCollected(names).empty());
    std::vector<std::string> onDisk;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        onDisk.push_back(entry.path().filename().string());
    EXPECT_EQ(onDisk, std::vector<std::string>{"\xC3\xB8"
                                               "del\xC3\xA6g liste.txt"});
}

// The relations come from the base of the working directory.
class ReviewOnTheBase : public testing::WordBaseFixture {
protected:
    // recorder is declared before guard, so it is built first and destroyed last, outliving the
    // service that routes messages to it.
    platform::MessageRecorder recorder;
    platform::ScopedMessageService guard{recorder};
};

// The damaged base yields zero relations for all eight words of "HUND.OG" and exactly one "is
// damaged" message. The file is left byte for byte as it was.
TEST_F(ReviewOnTheBase, ADamagedBaseIsReportedOnceAndTheReviewStillRuns) {
    const std::string damaged = testing::makeDamagedBase(file("xwords.dat"));
    testing::ScopedWorkingDirectory inFolder(dir);
    SymBase base;
    std::vector<int> relations;
    runWordReview(rowOf("HUND.OG"), &base, CollectFileNames{}, [&](WordReview& review) {
        for (const document::GridWord& w : review.words()) relations.push_back(w.relations);
        return false;
    });
    EXPECT_EQ(relations, std::vector<int>(8, 0));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_NE(recorder.shown[0].text.find("is damaged"), std::string::npos);
    EXPECT_EQ(read(file("xwords.dat")), damaged);
}

// The cut counts characters, not bytes: 300 two-byte characters keep 255 characters, which is 510
// bytes, never half a character.
TEST(CollectFileNames, DefaultsAndNamesCutTo255Characters) {
    CollectFileNames names;
    EXPECT_EQ(names.list1, "delete.txt");
    EXPECT_EQ(names.list2, "observe.txt");
    names.set(std::string(300, 'a'), "b.txt");
    EXPECT_EQ(names.list1.size(), 255u);
    EXPECT_EQ(names.list2, "b.txt");
    std::string letters;
    for (int i = 0; i < 300; ++i) letters += "\xC3\xB8";  // 300 times "ø" in UTF-8
    names.set(letters, "b.txt");
    EXPECT_EQ(names.list1, letters.substr(0, 2 * 255)) << "cut between characters";
}

}  // namespace
}  // namespace words
