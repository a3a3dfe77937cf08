// The clue-square editor without its window: opening, the buttons, the preview click, what OK
// writes back, the answer words and the word look-up.
#include "drawing/clue/ledeeditor.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/clue/wordlookup.h"
#include "drawing/document/kztfile.h"
#include "drawing/render/cluelayout.h"
#include "drawing/render/metrics.h"
#include "drawing/render/testsupport/recordingsurface.h"
#include "drawing/words/symbase.h"
#include "drawing/words/tests/wordbasefixture.h"
#include "platform/messages.h"

namespace clue {
namespace {

using document::KPoint;
using document::Samling;

// The square's side in pixels for every editor opened here; the scroll numbers below are worked at
// this size, with 50 on the bar standing for no raise and 14 units for a raise of 0.1.
constexpr int kSize = 140;

// Checks every one of the document::kLayoutEntries height entries, so one entry left at another
// height fails the test.
void expectEveryHeight(const KPoint& k, double height) {
    for (int e = 0; e < document::kLayoutEntries; ++e) EXPECT_DOUBLE_EQ(k.lineHeight[e], height);
}

TEST(LedeEditorOpening, ShowsTheSquareAsTextAndCheckBox) {
    struct Case {
        const char* name;
        char letter;  // 0: a clue square "OLD|CLUE"; 1: a square as made (its text[0] is 0)
        std::string text;
        int ticked;
        double heights;
    };
    // Only a square that was already a clue keeps its text and its own heights (45 here). Every
    // other square opens with the 38 percent layout. Only the letter A shows as text with the
    // solution box ticked; a space or '#' opens empty.
    for (const Case& c :
         {Case{"empty letter square", 1, "", 0, 38.0}, Case{"space", ' ', "", 0, 38.0},
          Case{"number sign", '#', "", 0, 38.0}, Case{"letter A", 'A', "A", 1, 38.0},
          Case{"clue square", 0, "OLD|CLUE", 0, 45.0}}) {
        Samling grid(3, 3);
        KPoint& square = grid.at(2, 2);
        // Set before the square is made, to show that neither MakeLetter, MakeClue nor the opening
        // clears the line raises.
        square.lineRaise[3] = 0.25;
        if (c.letter > 1) {
            square.MakeLetter(c.letter);
        } else if (c.letter == 0) {
            square.MakeClue("OLD|CLUE");
        }
        const LedeEditor editor(grid, 2, 2, kSize);
        EXPECT_EQ(editor.opening().textView(), c.text) << c.name;
        EXPECT_EQ(editor.opening().solutionSquare, c.ticked) << c.name;
        // Even a letter square gets a clue as its working copy.
        EXPECT_TRUE(editor.working().isClue) << c.name;
        EXPECT_EQ(editor.working().textView(), c.text) << c.name;
        expectEveryHeight(editor.working(), c.heights);
        EXPECT_DOUBLE_EQ(editor.working().lineRaise[3], 0.25) << c.name << ": raises stay";
        EXPECT_EQ(editor.selectedLine(), 1);
        EXPECT_EQ(editor.scrollPosition(), render::RaisePx(editor.working(), 140, 1) + 50);
    }
}

TEST(LedeEditorOk, WritesBackLetterOrClueWithTheWorkingLayout) {
    Samling grid(3, 3);
    grid.at(1, 1).MakeLetter('A');
    // A separator turned off before opening; it is still 0 after each write-back below.
    grid.at(1, 1).lineRight = 0;
    LedeEditor editor(grid, 1, 1, kSize);
    KPoint square = grid.at(1, 1);

    // OK at once: still the letter A, now with the 38 percent layout and its separators.
    writeBack(square, editor.working(), LedeEditor::ok("A", true));
    EXPECT_FALSE(square.isClue);
    EXPECT_EQ(square.Letter(), 'A');
    expectEveryHeight(square, 38.0);
    EXPECT_EQ(square.lineRight, 0);

    // Ticked with an empty text: a letter square holding the space.
    writeBack(square, editor.working(), LedeEditor::ok("", true));
    EXPECT_FALSE(square.isClue);
    EXPECT_EQ(square.Letter(), ' ');

    // Update takes 39 characters into the preview; OK keeps all 50.
    const std::string fifty(50, 'Q');
    editor.update(fifty);
    EXPECT_EQ(editor.working().textView(), std::string(39, 'Q'));
    // The unticked box turns the letter square into a clue square holding the full text.
    writeBack(square, editor.working(), LedeEditor::ok(fifty, false));
    EXPECT_TRUE(square.isClue);
    EXPECT_EQ(square.textView(), fifty);
}

TEST(LedeEditorOk, OnlyAClueLongerThanTheSquareHoldsIsCut) {
    // The cut lies between 1999 and 2000 characters for a clue. A ticked square of 3999 characters
    // is not reported as cut. ok trims any text to 3999 characters, as the 5000 X's show.
    EXPECT_FALSE(cutsClueText(LedeEditor::ok(std::string(1999, 'X'), false)));
    EXPECT_TRUE(cutsClueText(LedeEditor::ok(std::string(2000, 'X'), false)));
    EXPECT_FALSE(cutsClueText(LedeEditor::ok(std::string(3999, 'X'), true)));
    EXPECT_EQ(LedeEditor::ok(std::string(5000, 'X'), false).textView().size(), 3999u);
}

TEST(LedeEditorOk, QuotesInTheClueSurviveSaveAndLoad) {
    Samling grid(2, 1);
    LedeEditor editor(grid, 1, 1, kSize);
    document::Crossword doc(2, 1);
    // Quotes inside a word, a line of two quotes alone and a closing '>' must all come back
    // unchanged from the saved text.
    const std::string clue = "SAY \"AH\"|\"\"|>";
    writeBack(doc.grid.at(1, 1), editor.working(), LedeEditor::ok(clue, false));
    writeBack(doc.grid.at(2, 1), editor.working(), LedeEditor::ok("\"", true));
    document::Crossword back;
    document::LoadOptions options;
    options.readBitmaps = false;
    ASSERT_EQ(document::loadBytes(back, document::saveToString(doc), options),
              document::LoadResult::Loaded);
    EXPECT_EQ(back.grid.at(1, 1).textView(), clue);
    EXPECT_EQ(back.grid.at(2, 1).Letter(), '"');
    // Comparing whole squares checks that the layout from writeBack survives the round trip, not
    // only the text.
    EXPECT_EQ(back.grid.at(1, 1), doc.grid.at(1, 1));
}

TEST(LedeEditorButtons, ActOnTheSelectedLineOrOnAll) {
    Samling grid(1, 1);
    LedeEditor editor(grid, 1, 1, kSize);
    editor.selectLine(0);
    editor.bigger();
    for (int e = 0; e < 10; ++e) EXPECT_DOUBLE_EQ(editor.working().lineHeight[e], 38.0 * 1.02);

    editor.selectLine(2);
    editor.smaller();   // height entry 2 itself
    editor.narrower();  // first press on an unset width only sets it
    editor.narrower();
    editor.down();
    EXPECT_DOUBLE_EQ(editor.working().lineHeight[2], 38.0 * 1.02 * 0.98);
    EXPECT_DOUBLE_EQ(editor.working().lineHeight[1], 38.0 * 1.02);
    EXPECT_EQ(editor.working().widthSet[1], 1);
    EXPECT_DOUBLE_EQ(editor.working().widthRatio[1], 0.36 * 0.98);
    EXPECT_DOUBLE_EQ(editor.working().lineRaise[1], -0.1 + 0.03);

    editor.scroll(50 + 14);  // 14 scroll units of a 140-pixel square
    // The scroll sets the raise outright rather than adding to it: (64 - 50) / 140 = 0.1 replaces
    // -0.07.
    EXPECT_DOUBLE_EQ(editor.working().lineRaise[1], 0.1);
    editor.selectLine(1);
    editor.selectLine(2);
    EXPECT_EQ(editor.scrollPosition(), 64) << "the bar shows the line's shift again";

    editor.reset();
    EXPECT_DOUBLE_EQ(editor.working().lineHeight[1], 38.0);
    EXPECT_EQ(editor.working().widthSet[1], 0);
    EXPECT_DOUBLE_EQ(editor.working().lineRaise[1], 0.1) << "Reset keeps the shift";
    EXPECT_DOUBLE_EQ(editor.working().lineHeight[2], 38.0 * 1.02 * 0.98);
}

// Fit takes the whole edit, not the preview's first 39 characters: nine lines of 11 pixels in
// a 100-pixel square (the preview's eight would be 12 high). Every character is as wide as its
// font.
TEST(LedeEditorFit, FitsTheWholeEditAtTheWindowsSquareOrRefusesAndKeepsTheLayout) {
    Samling grid(1, 1);
    LedeEditor editor(grid, 1, 1, kSize);
    render::RecordingSurface surface;
    surface.widthsFollowFont = true;
    const render::DrawSettings settings;
    // For a 100 by 100 window square, fitPlace gives a square at 0,0 with side 100 and the text 5
    // pixels in.
    const render::CluePlace place = LedeEditor::fitPlace({100, 100}, kSize);
    EXPECT_EQ(place.x, 5);
    EXPECT_EQ(place.square, (render::Rect{0, 0, 100, 100}));

    const std::string nine = "ONE|TWO|THREE|FOUR|FIVE|SIX|SEVEN|EIGHT|NINE";
    editor.selectLine(2);
    // Fit is given all nine lines, while the working copy keeps only the first 39 characters. Nine
    // lines of 11 pixels take 99 of the 100 pixels.
    EXPECT_TRUE(editor.fit(nine, surface, settings, {}, place).fitted);
    EXPECT_EQ(editor.working().textView(), nine.substr(0, 39));
    for (int line = 1; line <= 9; ++line)
        EXPECT_EQ(render::LineHeightPx(editor.working(), 100, line), 11) << line;
    EXPECT_EQ(editor.scrollPosition(), render::RaisePx(editor.working(), 140, 2) + 50);

    const KPoint fitted = editor.working();
    const render::ClueFit refused =
        editor.fit("AB|" + std::string(60, 'W'), surface, settings, {}, place);
    EXPECT_FALSE(refused.fitted);
    EXPECT_EQ(refused.line, 2);
    EXPECT_EQ(editor.working().lineHeight, fitted.lineHeight);
    EXPECT_EQ(editor.working().widthRatio, fitted.widthRatio);

    // Without a window size, as the preview shows the square.
    const render::CluePlace preview = LedeEditor::fitPlace({}, kSize);
    EXPECT_EQ(preview.a, kSize);
    EXPECT_EQ(preview.x, 2);
    EXPECT_EQ(preview.y0, 2);
}

TEST(LedeEditorPreviewClick, SelectsTheLineUnderTheMouseAtMostEight) {
    Samling grid(1, 1);
    grid.at(1, 1).MakeClue("A|B|C");
    grid.at(1, 1).ResetLines(38, 0, 100, 0);
    LedeEditor editor(grid, 1, 1, kSize);
    // 140 x 0.38 = 53 pixels a line; y + 14 is what the hit test is asked.
    EXPECT_EQ(editor.previewClick("A|B|C", 10), 1);
    EXPECT_EQ(editor.previewClick("A|B|C", 60), 2);
    EXPECT_EQ(editor.previewClick("A|B|C", 139), 3) << "below the last line: the last line";
    EXPECT_EQ(editor.selectedLine(), 3);
    EXPECT_EQ(editor.scrollPosition(), 50);
    editor.endClick(139, "A|B|C");

    const std::string many = "1|2|3|4|5|6|7|8|9|10|11";
    grid.at(1, 1).MakeClue(many);
    // At 5 percent a line is 7 pixels of 140, so more than eight lines lie above 120.
    grid.at(1, 1).ResetLines(5, 0, 100, 0);
    LedeEditor small(grid, 1, 1, kSize);
    const int tenth = render::LineAt(small.working(), kSize, 120).line;
    ASSERT_GT(tenth, 8);
    EXPECT_EQ(small.previewClick(many, 120 - kSize / 10), 8);
}

TEST(LedeEditorPreviewClick, DragShiftsTheClickedLineByTheMouseDistance) {
    Samling grid(1, 1);
    grid.at(1, 1).MakeClue("A|B");
    grid.at(1, 1).ResetLines(38, 0, 100, 0);
    LedeEditor editor(grid, 1, 1, kSize);
    ASSERT_EQ(editor.previewClick("A|B", 70), 2);
    const int h = render::LineAt(editor.working(), kSize, 84).height;
    editor.dragStart(75);
    editor.dragTo(85, "A|B");
    // The drag from 75 to 85 is 10 pixels, stored as 10 / (2h).
    EXPECT_DOUBLE_EQ(editor.working().lineRaise[1], 10.0 / (2 * h));
    editor.endClick(95, "A|B");
    // endClick measures from the drag start at 75, so the raise becomes 20 / (2h) rather than
    // adding 10 more to the first step.
    EXPECT_DOUBLE_EQ(editor.working().lineRaise[1], 20.0 / (2 * h));
    EXPECT_FALSE(editor.dragging());

    // A click without a move changes no shift.
    editor.previewClick("A|B", 10);
    editor.endClick(30, "A|B");
    EXPECT_DOUBLE_EQ(editor.working().lineRaise[0], 0.0);
}

TEST(LedeEditorPreviewClick, DraggingALineWithoutHeightKeepsItsShiftFinite) {
    Samling grid(1, 1);
    grid.at(1, 1).MakeClue("A");
    grid.at(1, 1).ResetLines(0, 0, 100, 0);  // every line 0 pixels high
    LedeEditor editor(grid, 1, 1, kSize);
    ASSERT_EQ(editor.previewClick("A", 0), 1);
    ASSERT_EQ(render::LineAt(editor.working(), kSize, 14).height, 0);
    editor.dragStart(10);
    editor.dragTo(40, "A");
    editor.endClick(50, "A");
    EXPECT_DOUBLE_EQ(editor.working().lineRaise[0], 0.0);
}

TEST(LedeEditorWords, FollowTheColumnOneAndRowOneRules) {
    // Row 1: . A B     Row 2: C D X     Row 3: E - F
    Samling grid(3, 3);
    grid.at(1, 1).MakeClue("");
    grid.at(2, 1).MakeLetter('A');
    grid.at(3, 1).MakeLetter('B');
    grid.at(1, 2).MakeLetter('C');
    grid.at(2, 2).MakeLetter('D');
    grid.at(3, 2).MakeLetter('X');
    grid.at(1, 3).MakeLetter('E');
    grid.at(3, 3).MakeLetter('F');
    struct Case {
        int column, row;
        std::string horizontal, vertical;
    };
    // At (3,3) nothing lies to the right or below, so both words are empty.
    for (const Case& c : {Case{1, 1, "AB", "CE"},
                          // column 1, the word down from (1, 3) is "E" alone: across instead
                          Case{1, 2, "DX", "E"},
                          // row 1, the word across from (3, 1) is "B" alone: down instead
                          Case{2, 1, "BXF", "D"}, Case{3, 3, "", ""}}) {
        const LedeEditor editor(grid, c.column, c.row, kSize);
        EXPECT_EQ(editor.horizontalWord(), c.horizontal) << c.column << "," << c.row;
        EXPECT_EQ(editor.verticalWord(), c.vertical) << c.column << "," << c.row;
    }
    grid.at(2, 3).MakeLetter('G');  // row 3 now reads EGF across from column 1
    // For column 1, row 2, the word is now the three-letter word across row 3, where the lone E
    // stood before.
    EXPECT_EQ(verticalWordOf(grid, 1, 2), "EGF");
}

TEST(LedeEditorKeys, FunctionKeyCommandsApplyTheirSlots) {
    // F1 to F12 give commands 512 to 523.
    EXPECT_EQ(keyCommand(kVirtualKeyF1), 512);
    EXPECT_EQ(keyCommand(kVirtualKeyF1 + 11), 523);
    EXPECT_EQ(kLayoutDialogCommand, 417);
    struct Case {
        int command;
        std::optional<int> slot;
    };
    // Commands 512 to 523 give slots 0 to 11, except 521, the F10 command, which has none. 511,
    // 524 and the layout dialog's 417 give no slot either.
    for (const Case& c :
         {Case{512, 0}, Case{520, 8}, Case{521, std::nullopt}, Case{522, 10}, Case{523, 11},
          Case{511, std::nullopt}, Case{524, std::nullopt}, Case{417, std::nullopt}})
        EXPECT_EQ(slotOfCommand(c.command), c.slot) << c.command;
}

// Each test runs with the word base in the working directory and with messages going to the
// recorder.
class LedeEditorLookUp : public words::testing::WordBaseInWorkingDirectory {
protected:
    platform::MessageRecorder recorder;
    // Declared after recorder because members are built in order and destroyed in reverse, so the
    // recorder outlives the service that points at it.
    platform::ScopedMessageService useRecorder{recorder};
};

TEST_F(LedeEditorLookUp, ShowsTheSynonymsTextAndWordOfTheEntry) {
    words::SymBase base;
    BASESTRUCT hund = words::testing::record("HUND", {"VOVSE", "K\xD8TER"});
    std::strcpy(hund.text, "Barks.");
    // Each record is saved to the base before the look-ups, and Base_Save must report 1.
    ASSERT_EQ(Base_Save(&hund), 1);
    BASESTRUCT aeble = words::testing::record(
        "\xC6"
        "BLE",
        {"FRUGT"});
    ASSERT_EQ(Base_Save(&aeble), 1);

    // lookUpEntry also leaves the entry in the base's shared record, as the check after it shows.
    const WordLookup found = lookUpEntry(&base, "HUND");
    EXPECT_EQ(found.synonyms, (std::vector<std::string>{"VOVSE", "K\xD8TER"}));
    EXPECT_EQ(found.text, "Barks.");
    EXPECT_EQ(found.word, "HUND");
    EXPECT_STREQ(base.record().word, "HUND") << "the shared record holds the entry";

    // The look-up box: small æ, ø, å become capitals.
    EXPECT_EQ(searchWordOf("\xE6"
                           "BLE \xF8\xE5"),
              "\xC6"
              "BLE \xD8\xC5");
    // searchWordOf capitalises every letter, so the lower-case search finds the entry saved in
    // capitals.
    EXPECT_EQ(lookUpEntry(&base, searchWordOf("\xE6"
                                              "ble"))
                  .synonyms,
              std::vector<std::string>{"FRUGT"});

    // An unknown word gives no synonyms and no text but keeps the word.
    const WordLookup unknown = lookUpEntry(&base, "KAT");
    EXPECT_TRUE(unknown.synonyms.empty());
    EXPECT_EQ(unknown.text, "");
    EXPECT_EQ(unknown.word, "KAT");
    // searchWordOf also cuts the word to 39 characters.
    EXPECT_EQ(searchWordOf(std::string(60, 'X')).size(), 39u);
}

}  // namespace
}  // namespace clue
