/*
 * Tests the store of twelve F-key clue layouts and its file Gempoint.cnf in a temporary folder,
 * with a recorder standing in for the message service so every error box can be checked. Dialog
 * results 11 to 19, 21 and 22 copy a working square's layout into slots 0 to 8, 10 and 11; Save
 * (9) writes the file and Load (8) reads it. applySlot puts a slot's layout on another square. The
 * cases cover the exact byte format, the file found under another letter case, partial reads of
 * damaged files, failed writes and the single read on first opening.
 */
#include "drawing/clue/layoutstore.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drawing/clue/layoutfile.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace clue {
namespace {

using document::KPoint;

// Every entry 38 percent, no raise, default width: the layout of an F-key nothing was stored on.
void expectDefaultLayout(const KPoint& square, const std::string& text) {
    for (int i = 0; i < document::kLayoutEntries; ++i) {
        EXPECT_DOUBLE_EQ(square.lineHeight[i], 38.0) << i;
        EXPECT_EQ(square.widthSet[i], 0) << i;
        EXPECT_DOUBLE_EQ(square.widthRatio[i], 0.36) << i;
        EXPECT_DOUBLE_EQ(square.lineRaise[i], 0.0) << i;
    }
    // The default slot is a clue square with both separator flags set.
    EXPECT_EQ(square.isClue, 1);
    EXPECT_EQ(square.lineRight, 1);
    EXPECT_EQ(square.lineBottom, 1);
    EXPECT_EQ(square.textView(), text);
}

// A clue square whose layout differs from the default in every field the store keeps.
KPoint worked(const std::string& text) {
    KPoint square(text, 45, 0, 100, 0);
    square.lineRaise.fill(-0.1);
    square.lineRaise[0] = 0.0;
    square.lineHeight[2] = 52.5;
    square.widthSet[3] = 1;
    square.widthRatio[3] = 0.5;
    square.lineRight = 0;
    return square;
}

// Equal as the store and the file keep squares: layout, kind, text, separator flags (bytes
// after the text's terminator do not count).
testing::AssertionResult same(const KPoint& a, const KPoint& b) {
    // The layout is compared through the RelaFont base, so only its fields take part in this first
    // check.
    if (static_cast<const document::RelaFont&>(a) != static_cast<const document::RelaFont&>(b))
        return testing::AssertionFailure() << "layouts differ";
    if (a.isClue != b.isClue || a.textView() != b.textView())
        return testing::AssertionFailure()
               << "texts differ: " << a.textView() << " / " << b.textView();
    if (a.lineRight != b.lineRight || a.lineBottom != b.lineBottom)
        return testing::AssertionFailure() << "separators differ";
    return testing::AssertionSuccess();
}

class LayoutStoreTest : public ::testing::Test {
protected:
    std::string at(const std::string& name) const { return dir_ + "/" + name; }
    std::string bytesOf(const std::string& name) const {
        return platform::readWholeFile(at(name)).value_or("<missing>");
    }
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(at(name), std::ios::binary) << bytes;
    }

    // Members are built in declaration order, so temp_ exists before dir_ reads it. The recorder
    // catches every message while scoped_ lives.
    platform::testing::TempFolder temp_{"layoutstore-test"};
    const std::string dir_ = temp_.dir();
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

TEST_F(LayoutStoreTest, StartsWithTwelveDefaultClueSquares) {
    const LayoutStore store;
    for (int k = 0; k < LayoutStore::kSlots; ++k) expectDefaultLayout(store.slot(k), "");
}

// The records of the crossword file, reals with six decimals, read back to the same slots.
TEST_F(LayoutStoreTest, WritesFixedNotationAndReadsBackByteForByte) {
    LayoutStore store;
    // Result 12 is F2, so slot 1 takes the layout; the text ABC is not stored.
    store.takeLayoutDialogResult(12, worked("ABC"), dir_);
    ASSERT_TRUE(store.WriteLayouts(dir_));
    const std::string bytes = bytesOf("Gempoint.cnf");

    // Each record is CR LF, a tab, LEDEORD, the quoted text, then ten entries of height, width
    // flag, width ratio and raise, then lineRight and lineBottom.
    std::string defaultRecord = "\r\n\tLEDEORD\t\"\"";
    for (int i = 0; i < 10; ++i) defaultRecord += "\t38.000000\t0\t0.360000\t0.000000";
    defaultRecord += "\t1\t1";
    // Entry 0 keeps raise 0, entry 2 has height 52.5 and entry 3 a set width of 0.5. The record
    // ends with lineRight 0 and lineBottom 1.
    std::string worked = "\r\n\tLEDEORD\t\"\"\t45.000000\t0\t0.360000\t0.000000";
    worked += "\t45.000000\t0\t0.360000\t-0.100000\t52.500000\t0\t0.360000\t-0.100000";
    worked += "\t45.000000\t1\t0.500000\t-0.100000";
    for (int i = 4; i < 10; ++i) worked += "\t45.000000\t0\t0.360000\t-0.100000";
    worked += "\t0\t1";
    std::string expected = defaultRecord + worked;
    // Slots 2 to 11 were never stored and keep the default record.
    for (int k = 2; k < 12; ++k) expected += defaultRecord;
    EXPECT_EQ(bytes, expected);

    LayoutStore again;
    ASSERT_TRUE(again.ReadLayouts(dir_));
    for (int k = 0; k < LayoutStore::kSlots; ++k) EXPECT_TRUE(same(again.slot(k), store.slot(k)));
    // Deleting the file first makes the second write's bytes come only from the slots that were
    // read back.
    std::filesystem::remove(at("Gempoint.cnf"));
    ASSERT_TRUE(again.WriteLayouts(dir_));
    EXPECT_EQ(bytesOf("Gempoint.cnf"), bytes);
    EXPECT_TRUE(recorder_.shown.empty());
}

TEST_F(LayoutStoreTest, MissingFileIsReportedAndKeepsTheSlots) {
    LayoutStore store;
    store.takeLayoutDialogResult(11, worked(""), dir_);
    EXPECT_FALSE(store.ReadLayouts(dir_));
    ASSERT_EQ(recorder_.shown.size(), 1u);
    // A failed read names only the path in the text, under the caption "Error - Cannot open".
    EXPECT_EQ(recorder_.shown[0].text, at("Gempoint.cnf"));
    EXPECT_EQ(recorder_.shown[0].caption, "Error - Cannot open");
    EXPECT_EQ(recorder_.shown[0].icon, platform::Icon::Stop);
    // A failed open leaves every slot as it was, the stored one included.
    EXPECT_TRUE(same(store.slot(0), worked("")));
    expectDefaultLayout(store.slot(1), "");
}

TEST_F(LayoutStoreTest, FindsTheFileInAnotherLetterCaseAndWritesThatOne) {
    LayoutStore written;
    written.takeLayoutDialogResult(13, worked(""), dir_);
    // A file under the upper-case name is already there. The write must replace it rather than
    // create Gempoint.cnf.
    put("GEMPOINT.CNF", layoutFileBytes({}));  // twelve letter squares, overwritten below
    ASSERT_TRUE(written.WriteLayouts(dir_));
    EXPECT_FALSE(std::filesystem::exists(at("Gempoint.cnf")));

    LayoutStore store;
    EXPECT_TRUE(store.ReadLayouts(dir_));
    EXPECT_TRUE(same(store.slot(2), worked("")));
    EXPECT_TRUE(recorder_.shown.empty());
}

// Whatever stands in the file, the slots read whole are kept, the others are the defaults,
// and one message names the file.
struct DamageCase {
    const char* name;
    int keptSlots;  // the slots before the damage, read whole
    std::string (*damage)(const std::string& whole);
};

class DamagedFile : public LayoutStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, KeepsWhatWasReadWholeAndNamesTheFile) {
    LayoutStore written;
    // F1 to F9, F11 and F12 fill every slot but 9; result 20 (F10) is left out.
    for (int result : {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22})
        written.takeLayoutDialogResult(result, worked(""), dir_);
    ASSERT_TRUE(written.WriteLayouts(dir_));
    put("Gempoint.cnf", GetParam().damage(bytesOf("Gempoint.cnf")));

    LayoutStore store;
    EXPECT_FALSE(store.ReadLayouts(dir_));
    ASSERT_FALSE(recorder_.shown.empty());
    EXPECT_NE(recorder_.shown.back().text.find(at("Gempoint.cnf")), std::string::npos);
    for (int k = 0; k < LayoutStore::kSlots; ++k) {
        if (k < GetParam().keptSlots && k != 9)  // F10 stores nothing
            EXPECT_TRUE(same(store.slot(k), worked(""))) << k;
        else
            expectDefaultLayout(store.slot(k), "");
    }
}

// Offset of record k (0-based) in a file of twelve records.
std::size_t recordStart(const std::string& bytes, int k) {
    std::size_t at = 0;
    // Each search starts one byte past the previous hit, so it moves to the next record; k = 0
    // searches from the start.
    for (int i = 0; i <= k; ++i) at = bytes.find("\r\n\tLEDEORD", i == 0 ? 0 : at + 1);
    return at;
}

// keptSlots counts the records before the damage. A cut 100 bytes into record index 4 keeps four
// slots. Dropping the final two bytes leaves the last record without its lineBottom flag and keeps
// eleven. The noise string has an explicit length so its leading NUL byte stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamageCase{"empty", 0, [](const std::string&) { return std::string(); }},
        DamageCase{"cut_inside_the_numbers_of_record_5", 4,
                   [](const std::string& b) { return b.substr(0, recordStart(b, 4) + 100); }},
        DamageCase{"cut_inside_a_text", 6,
                   [](const std::string& b) {
                       // Record index 6 opens a quote that never closes, so slots 0 to 5 are read
                       // whole.
                       return b.substr(0, recordStart(b, 6)) + "\r\n\tLEDEORD\t\"ABC";
                   }},
        DamageCase{"last_separator_missing", 11,
                   [](const std::string& b) { return b.substr(0, b.size() - 2); }},
        DamageCase{"unknown_kind_in_record_3", 2,
                   [](const std::string& b) {
                       std::string d = b;
                       // Offset 3 skips CR, LF and tab, so the seven letters of the kind in record
                       // index 2 become an unknown kind, and only slots 0 and 1 survive.
                       d.replace(recordStart(b, 2) + 3, 7, "LEDXORD");
                       return d;
                   }},
        DamageCase{"binary_noise", 0,
                   [](const std::string&) { return std::string("\x00\xff\"\r\r\n9", 7); }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayoutStoreTest, FailedWriteIsReportedAndLeavesTheOldFileWhole) {
    put("Gempoint.cnf", "old layouts");
    // Mode 0444 makes opening the file for writing fail for a user whose access honours file
    // modes.
    ASSERT_EQ(::chmod(at("Gempoint.cnf").c_str(), 0444), 0);
    LayoutStore store;
    EXPECT_FALSE(store.WriteLayouts(dir_));
    ASSERT_EQ(recorder_.shown.size(), 1u);
    // A write failure reads "Cannot open " plus the path under the caption "Error", unlike a read
    // failure.
    EXPECT_EQ(recorder_.shown[0].text, "Cannot open " + at("Gempoint.cnf"));
    EXPECT_EQ(recorder_.shown[0].caption, "Error");
    EXPECT_EQ(recorder_.shown[0].icon, platform::Icon::Stop);
    // The failed write leaves the earlier content untouched.
    EXPECT_EQ(bytesOf("Gempoint.cnf"), "old layouts");
}

TEST_F(LayoutStoreTest, FirstOpeningReadsOnceWhateverTheOutcome) {
    LayoutStore store;
    store.readOnFirstOpening(dir_);
    // The file is missing on this first call, which reports it once.
    EXPECT_EQ(recorder_.shown.size(), 1u);  // missing: told once
    LayoutStore other;
    other.takeLayoutDialogResult(11, worked(""), dir_);
    ASSERT_TRUE(other.WriteLayouts(dir_));
    // A file now exists, but the second call neither reads it nor reports anything, so slot 0
    // stays default.
    store.readOnFirstOpening(dir_);
    EXPECT_EQ(recorder_.shown.size(), 1u);
    expectDefaultLayout(store.slot(0), "");
    store.takeLayoutDialogResult(8, KPoint(), dir_);  // Load reads again
    EXPECT_TRUE(same(store.slot(0), worked("")));
}

TEST_F(LayoutStoreTest, AnFKeyWithoutStoredLayoutGivesTheDefaultAndKeeps29Characters) {
    LayoutStore store;
    KPoint working = worked("");
    working.lineBottom = 0;
    const std::string text = "THIRTY-FIVE CHARACTERS OF CLUE TEXT";
    // Slot 2 (F3) was never stored, so the square takes the default layout, and its lineBottom of
    // 0 becomes 1. The 35-character text is cut to its first 29.
    store.applySlot(2, working, text);
    expectDefaultLayout(working, text.substr(0, 29));

    // A text shorter than 29 characters stays whole.
    store.applySlot(4, working, "SHORT");
    expectDefaultLayout(working, "SHORT");
}

TEST_F(LayoutStoreTest, AStoredLayoutGoesOnAnotherSquareWithThatSquaresText) {
    LayoutStore store;
    store.takeLayoutDialogResult(12, worked("STORED TEXT"), dir_);
    EXPECT_EQ(store.slot(1).textView(), "");  // stored without its text

    // The stored layout carries its separator flags, so the square's lineRight becomes 0 and its
    // lineBottom 1, while its own text stays.
    KPoint other("OTHER", 30, 0, 100, 0);
    store.applySlot(1, other, "OTHER");
    KPoint expected = worked("OTHER");
    EXPECT_EQ(other.textView(), "OTHER");
    EXPECT_EQ(static_cast<const document::RelaFont&>(other),
              static_cast<const document::RelaFont&>(expected));
    EXPECT_EQ(other.lineRight, 0);
    EXPECT_EQ(other.lineBottom, 1);

    // The slot keeps the text it was applied with, and Save writes it so.
    store.takeLayoutDialogResult(9, KPoint(), dir_);
    EXPECT_EQ(store.slot(1).textView(), "OTHER");
    LayoutStore read;
    ASSERT_TRUE(read.ReadLayouts(dir_));
    EXPECT_EQ(read.slot(1).textView(), "OTHER");
    EXPECT_NE(bytesOf("Gempoint.cnf").find("\r\n\tLEDEORD\t\"OTHER\""), std::string::npos);
}

// F1..F9 store in slots 0..8, F11 and F12 in 10 and 11; nothing else stores, and slot 9
// (F10) is never filled.
TEST_F(LayoutStoreTest, OnlyTheFKeyResultsStoreAndSlot9StaysEmpty) {
    // Pairs of dialog result and the only slot it fills.
    const std::vector<std::pair<int, int>> stores = {{11, 0}, {15, 4}, {19, 8}, {21, 10}, {22, 11}};
    for (auto [result, slot] : stores) {
        LayoutStore store;
        store.takeLayoutDialogResult(result, worked("X"), dir_);
        for (int k = 0; k < LayoutStore::kSlots; ++k) {
            if (k == slot)
                EXPECT_TRUE(same(store.slot(k), worked(""))) << result;
            else
                expectDefaultLayout(store.slot(k), "");
        }
    }
    LayoutStore store;
    // Every other result, 2, 10 and 20 among them, stores nothing. With 8 and 9 absent, nothing is
    // read or written, so no file and no message appear.
    for (int result : {-1, 0, 1, 2, 3, 10, 20, 23, 100})
        store.takeLayoutDialogResult(result, worked("X"), dir_);
    for (int k = 0; k < LayoutStore::kSlots; ++k) expectDefaultLayout(store.slot(k), "");
    EXPECT_TRUE(recorder_.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(at("Gempoint.cnf")));
}

}  // namespace
}  // namespace clue
