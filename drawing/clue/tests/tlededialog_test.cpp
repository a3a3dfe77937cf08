// The clue-square editor's window under the offscreen platform: function keys through real key
// events, the arrow chooser, the text limit on OK and the preview.
#include "drawing/clue/tlededialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "drawing/clue/diaftast.h"
#include "drawing/clue/gadtdialog.h"
#include "drawing/clue/layoutstore.h"
#include "drawing/render/metrics.h"
#include "drawing/render/testsupport/recordingsurface.h"
#include "drawing/words/symbase.h"
#include "drawing/words/tests/wordbasefixture.h"
#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace clue {
namespace {

namespace fs = std::filesystem;

class EditorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        services.settings = &settings;
        services.clueFont = &clueFont;
        services.layouts = &store;
        services.startDir = dir;
    }

    template <typename T>
    static T* control(QDialog& d, int id) {
        auto* w = d.findChild<T*>(QStringLiteral("control%1").arg(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // Runs `work` on the next modal dialog of type T as soon as it shows.
    template <typename T>
    static void whenShown(std::function<void(T&)> work) {
        QTimer::singleShot(0, [work] {
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            work(*d);
        });
    }
    // The red pixels of the marks beside the preview's square.
    static int overflowMarks(const TLedeDialog& editor) {
        const QImage& image = editor.previewImage();
        const int size = editor.previewSize();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((x >= size || y >= size) && image.pixel(x, y) == qRgb(220, 0, 0)) ++red;
        return red;
    }
    static void pressRightControl(QWidget* w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, 105, 0xFFE4, 0);
        QApplication::sendEvent(w, &press);
    }

    platform::testing::TempFolder temp_{"clue-editor"};
    const std::string dir = temp_.dir();
    render::DrawSettings settings;
    render::FontDescription clueFont = settings.clueFont;
    LayoutStore store;
    LedeServices services;
    platform::MessageRecorder recorder;
    platform::ScopedMessageService useRecorder{recorder};
};

TEST_F(EditorWindow, FunctionKeysInTheControlsStoreAndApplyLayouts) {
    document::Samling grid(2, 1);
    document::KPoint& first = grid.at(1, 1);
    first.MakeClue("FIRST");
    first.lineHeight[1] = 60.0;
    first.lineRaise[0] = 0.2;
    first.lineRight = 0;
    grid.at(2, 1).MakeClue("SECOND|LINE");
    grid.at(2, 1).lineBottom = 0;

    {
        TLedeDialog editor(grid, 1, 1, services);
        ASSERT_EQ(recorder.shown.size(), 1u) << "the missing layout file, once";
        EXPECT_EQ(recorder.shown[0].caption, "Error - Cannot open");
        editor.show();
        // Right Ctrl opens the layout dialog; its F2 stores the square in slot 1.
        whenShown<DiaFTast>([](DiaFTast& d) { d.done(12); });
        pressRightControl(control<QRadioButton>(editor, 136));
        EXPECT_EQ(store.slot(1).lineHeight[1], 60.0);
        EXPECT_EQ(store.slot(1).lineRight, 0);
        EXPECT_EQ(store.slot(1).textView(), "");
    }

    TLedeDialog editor(grid, 2, 1, services);
    EXPECT_EQ(recorder.shown.size(), 1u) << "the store is read at the first opening only";
    editor.show();
    auto* edit = control<QLineEdit>(editor, 109);
    QTest::keyClick(edit, Qt::Key_F2);
    EXPECT_EQ(editor.editor().working().lineHeight[1], 60.0);
    EXPECT_EQ(editor.editor().working().lineRaise[0], 0.2);
    EXPECT_EQ(editor.editor().working().lineRight, 0);
    EXPECT_EQ(editor.editor().working().lineBottom, 1);
    EXPECT_EQ(editor.editor().working().textView(), "SECOND|LINE") << "the square keeps its text";

    // F3 has nothing stored: every line at 38 percent, no shifts, separators drawn.
    QTest::keyClick(control<QPushButton>(editor, 112), Qt::Key_F3);
    const document::KPoint& w = editor.editor().working();
    for (int e = 0; e < 10; ++e) {
        EXPECT_EQ(w.lineHeight[e], 38.0);
        EXPECT_EQ(w.lineRaise[e], 0.0);
    }
    EXPECT_EQ(w.lineRight, 1);
    EXPECT_EQ(w.textView(), "SECOND|LINE");

    // F10 does nothing, nor does a function key outside the controls that take them.
    const document::KPoint before = w;
    QTest::keyClick(edit, Qt::Key_F10);
    QTest::keyClick(control<QPushButton>(editor, 2), Qt::Key_F2);
    EXPECT_EQ(editor.editor().working(), before);
}

TEST_F(EditorWindow, ArrowReplacesTheSelectionAtTheCaretAndUpdates) {
    document::Samling grid(1, 1);
    grid.at(1, 1).MakeClue("Ab");
    TLedeDialog editor(grid, 1, 1, services);
    editor.show();
    auto* edit = control<QLineEdit>(editor, 109);
    auto* arrows = control<QPushButton>(editor, 241);
    edit->end(false);
    QTest::keyClicks(edit, "c");
    EXPECT_EQ(edit->text(), "AbC") << "typed letters go in as capitals, the others stay";

    whenShown<GadTDialog>([](GadTDialog& d) { d.done(744); });
    QTest::mouseClick(arrows, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "AbC|>");
    EXPECT_EQ(editor.editor().working().textView(), "AbC|>");

    edit->setSelection(1, 1);
    whenShown<GadTDialog>([](GadTDialog& d) { d.done(742); });
    QTest::mouseClick(arrows, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "A|_C|>");

    whenShown<GadTDialog>([](GadTDialog& d) { d.done(2); });
    QTest::mouseClick(arrows, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "A|_C|>") << "Cancel inserts nothing";
}

// Grid *AB / C## / D## ('#' blocked): the square at 1,1 clues AB across and CD down.
TEST_F(EditorWindow, ArrowsFromGridGiveEachClueItsArrowAndTheChooserShowsThemFirst) {
    document::Samling grid(3, 3);
    const char* rows[] = {"*AB", "C##", "D##"};
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            if (rows[y - 1][x - 1] != '*') grid.at(x, y).MakeLetter(rows[y - 1][x - 1]);
    grid.at(1, 1).MakeClue("HEST|_|KO");
    TLedeDialog editor(grid, 1, 1, services);
    editor.show();
    auto* edit = control<QLineEdit>(editor, 109);
    auto* fromGrid = control<QPushButton>(editor, 242);
    EXPECT_EQ(fromGrid->text(), "Arrows from grid");
    ASSERT_TRUE(fromGrid->isEnabled());
    QTest::mouseClick(fromGrid, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "HEST|#_|KO|!");
    EXPECT_EQ(editor.editor().working().textView(), "HEST|#_|KO|!");
    edit->undo();
    EXPECT_EQ(edit->text(), "HEST|_|KO") << "one edit, one undo";

    whenShown<GadTDialog>([](GadTDialog& d) {
        // The grid's arrows come first: a click on the first picture of their row.
        QWidget* first = d.findChild<QWidget*>("grid753");
        ASSERT_NE(first, nullptr);
        EXPECT_NE(d.findChild<QWidget*>("grid745"), nullptr);
        EXPECT_EQ(d.findChild<QWidget*>("grid744"), nullptr);
        QTest::mouseClick(&d, Qt::LeftButton, {}, first->geometry().center());
    });
    edit->end(false);
    QTest::mouseClick(control<QPushButton>(editor, 241), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "HEST|_|KO|#");

    // No word starts beside the square at 3,3: nothing to put in.
    grid.at(3, 3).MakeClue("X");
    TLedeDialog corner(grid, 3, 3, services);
    EXPECT_FALSE(control<QPushButton>(corner, 242)->isEnabled());
}

// Grid *A / *B: a one-line clue whose word runs down from the square to its right. Its arrow,
// which the layout lifts by two thirds of the square at the end of the text, was drawn above
// the square, in the row above; it now leaves the square below the clue.
TEST_F(EditorWindow, ArrowsFromGridPutALiftedArrowBelowTheClue) {
    document::Samling grid(2, 2);
    grid.at(2, 1).MakeLetter('A');
    grid.at(2, 2).MakeLetter('B');
    grid.at(1, 2).MakeClue("X");
    grid.at(1, 1).MakeClue("CLUE");
    TLedeDialog editor(grid, 1, 1, services);
    editor.show();
    QTest::mouseClick(control<QPushButton>(editor, 242), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(editor, 109)->text(), "CLUE|>");

    // Laid out as the preview lays it out, with its top-left at (2, 2).
    const int a = editor.previewSize();
    render::RecordingSurface painted;
    render::LayOutClue(editor.editor().working(), painted, *services.settings, {}, a, 2, 2);
    ASSERT_EQ(painted.texts().size(), 1u);
    const auto arrow =
        std::find_if(painted.lines().begin(), painted.lines().end(),
                     [a](const render::RecordingSurface::Line& line) {
                         return line.x1 == 2 + 5 * (a / 6) && line.x2 == 2 + 8 * (a / 6);
                     });
    ASSERT_NE(arrow, painted.lines().end());
    const int textTop = painted.texts()[0].y;
    EXPECT_GE(arrow->y1, textTop + render::LineHeightPx(editor.editor().working(), a, 1) - 2)
        << "below the clue";
    EXPECT_LE(arrow->y1 + a / 3, 2 + a) << "the hook inside the square's row";
}

TEST_F(EditorWindow, OkAtOnceGivesBackTheClueByteForByte) {
    // Lower case, line breaks of a file, a byte the code page leaves undefined, markup.
    const std::string clue = "Hest\r\n\x81\xBD|\xA4|_";
    document::Samling grid(1, 1);
    grid.at(1, 1).MakeClue(clue);
    TLedeDialog editor(grid, 1, 1, services);
    editor.show();
    QTest::mouseClick(control<QPushButton>(editor, 1), Qt::LeftButton);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(editor.trans().textView(), clue);
    EXPECT_EQ(editor.trans().solutionSquare, 0);
}

TEST_F(EditorWindow, OkOnATextLongerThanASquareHoldsAsksFirst) {
    document::Samling grid(1, 1);
    TLedeDialog editor(grid, 1, 1, services);
    editor.show();
    control<QLineEdit>(editor, 109)->setText(QString(2100, QChar('X')));
    recorder.answers = {platform::Answer::No};
    QTest::mouseClick(control<QPushButton>(editor, 1), Qt::LeftButton);
    ASSERT_EQ(recorder.shown.size(), 2u);  // the missing layout file, then the question
    EXPECT_NE(recorder.shown[1].text.find("1999"), std::string::npos);
    EXPECT_TRUE(editor.isVisible()) << "No goes back to the editor";

    recorder.answers = {platform::Answer::Yes};
    QTest::mouseClick(control<QPushButton>(editor, 1), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(editor.trans().textView().size(), 2100u);
}

TEST_F(EditorWindow, PreviewMarksLinesRunningOutOfTheSquareOnly) {
    document::Samling grid(1, 1);
    TLedeDialog editor(grid, 1, 1, services);
    editor.show();
    auto* edit = control<QLineEdit>(editor, 109);
    const int size = editor.previewSize();
    const auto redInStrips = [&] { return overflowMarks(editor); };
    edit->setText("AB");
    QTest::mouseClick(control<QPushButton>(editor, 102), Qt::LeftButton);
    EXPECT_EQ(editor.editor().working().textView(), "AB");
    EXPECT_EQ(redInStrips(), 0);
    // Text and an arrow running out of the square are cut at its edge: beside it there is
    // nothing but the dialog's colour and the marks.
    edit->setText("A VERY LONG LINE OF CLUE TEXT|B|C|D|E|F|G|H|>");
    QTest::mouseClick(control<QPushButton>(editor, 102), Qt::LeftButton);
    EXPECT_GT(redInStrips(), 0);
    const QImage& image = editor.previewImage();
    const QRgb dialog = editor.palette().color(QPalette::Window).rgb();
    int strays = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x >= size || y >= size) && image.pixel(x, y) != dialog &&
                image.pixel(x, y) != qRgb(220, 0, 0))
                ++strays;
    EXPECT_EQ(strays, 0);
}

// "Fit" beside "Reset": without a window size it fits the preview's square, whose marks go;
// a text that cannot fit is named and the layout stays.
TEST_F(EditorWindow, FitTakesTheMarksAwayOrSaysWhichLineCannotFit) {
    document::Samling grid(1, 1);
    TLedeDialog editor(grid, 1, 1, services);
    recorder.shown.clear();  // the first opening's word on the missing layout file
    editor.show();
    auto* edit = control<QLineEdit>(editor, 109);
    edit->setText("A VERY LONG LINE|B|C|D|E|F|G");
    QTest::mouseClick(control<QPushButton>(editor, 102), Qt::LeftButton);
    ASSERT_GT(overflowMarks(editor), 0);
    QTest::mouseClick(control<QPushButton>(editor, 172), Qt::LeftButton);
    EXPECT_EQ(overflowMarks(editor), 0);
    EXPECT_TRUE(recorder.shown.empty());

    const document::KPoint fitted = editor.editor().working();
    edit->setText(QString(80, 'W'));
    QTest::mouseClick(control<QPushButton>(editor, 172), Qt::LeftButton);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].caption, "Edit Clue-square");
    EXPECT_EQ(recorder.shown[0].text.rfind("Line 1 \"WWWW", 0), 0u) << recorder.shown[0].text;
    EXPECT_EQ(editor.editor().working().lineHeight, fitted.lineHeight);
}

// The clue field is upper-case input however the text comes in: typed, pasted by key or by
// the context menu, or dropped. What the clue held when opened keeps its letters.
TEST_F(EditorWindow, PastedAndDroppedTextGoesInAsCapitals) {
    document::Samling grid(1, 1);
    grid.at(1, 1).MakeClue("old");
    TLedeDialog editor(grid, 1, 1, services);
    editor.show();
    auto* edit = control<QLineEdit>(editor, 109);
    ASSERT_EQ(edit->text(), "old");
    edit->setCursorPosition(3);
    QTest::keyClicks(edit, "a");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("b\u00e6\u00f8\u00e5\nc"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString::fromUtf8("oldAB\u00c6\u00d8\u00c5 C"))
        << "a line break of the clipboard becomes a space";

    QGuiApplication::clipboard()->setText("menu");
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* paste = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().startsWith("&Paste")) paste = a;
        ASSERT_NE(paste, nullptr);
        paste->trigger();
        menu->close();
    });
    edit->setCursorPosition(0);
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(2, 2),
                              edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &context);
    EXPECT_TRUE(edit->text().startsWith("MENUold")) << edit->text().toStdString();

    QMimeData dropped;
    dropped.setText("drop");
    QDragEnterEvent enter(QPoint(edit->width() - 2, edit->height() / 2), Qt::CopyAction, &dropped,
                          Qt::LeftButton, {});
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(QPointF(edit->width() - 2, edit->height() / 2), Qt::CopyAction, &dropped,
                    Qt::LeftButton, {});
    QApplication::sendEvent(edit, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(edit->text().endsWith("DROP")) << edit->text().toStdString();

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(editor.result(), QDialog::Accepted) << "Return is no text";
    EXPECT_EQ(editor.trans().textView().substr(0, 7), "MENUold");
}

TEST_F(EditorWindow, SearchShowsTheEntryOfTheWordTypedOrOfAnAnswerWord) {
    {
        const words::testing::ScopedWorkingDirectory inFolder(dir);
        words::SymBase base;
        services.wordBase = &base;
        BASESTRUCT hund = words::testing::record("HUND", {"VOVSE", "K\xD8TER"});
        std::strcpy(hund.text, "Barks.\r\nLoudly.");
        ASSERT_EQ(Base_Save(&hund), 1);
        document::Samling grid(3, 1);
        grid.at(2, 1).MakeLetter('O');
        grid.at(3, 1).MakeLetter('X');
        TLedeDialog editor(grid, 1, 1, services);
        editor.show();
        auto* box = control<QLineEdit>(editor, 154);
        auto* list = editor.findChild<QListWidget*>(QStringLiteral("control154list"));
        ASSERT_NE(list, nullptr);
        QTest::keyClicks(box, "hund");
        QTest::mouseClick(control<QPushButton>(editor, 251), Qt::LeftButton);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("K\u00D8TER"));
        EXPECT_EQ(box->text(), "HUND");
        EXPECT_EQ(control<QPlainTextEdit>(editor, 125)->toPlainText(), "Barks.\nLoudly.");
        list->setCurrentRow(0);
        EXPECT_EQ(box->text(), "VOVSE") << "a synonym chosen goes into the box";

        // A double click puts the synonym into the clue at the caret.
        auto* clue = control<QLineEdit>(editor, 109);
        clue->setText("A  B");
        clue->setCursorPosition(2);
        // A real double click: a click, then the second press, which comes as the double click.
        const QPoint item = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
        EXPECT_EQ(clue->text(), QString::fromUtf8("A K\u00d8TER B"));

        // The answer word across, unknown to the base: the lists empty, the word shown.
        QTest::mouseClick(control<QPushButton>(editor, 108), Qt::LeftButton);
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(box->text(), "OX");
        EXPECT_EQ(control<QPlainTextEdit>(editor, 125)->toPlainText(), "");
    }
    luk_base();
}

TEST_F(EditorWindow, PatternListsTheMatchingWordsAndADoubleClickPutsOneIntoTheClue) {
    {
        const words::testing::ScopedWorkingDirectory inFolder(dir);
        words::SymBase base;
        services.wordBase = &base;
        for (const char* word : {"HUND", "HAND", "H\xC5ND", "KAT", "NEW YORK"}) {
            BASESTRUCT r = words::testing::record(word);
            ASSERT_EQ(Base_Save(&r), 1);
        }
        document::Samling grid(1, 1);
        TLedeDialog editor(grid, 1, 1, services);
        editor.show();
        auto* pattern = editor.findChild<QLineEdit*>(QStringLiteral("patternEdit"));
        auto* list = editor.findChild<QListWidget*>(QStringLiteral("patternList"));
        auto* status = editor.findChild<QLabel*>(QStringLiteral("patternStatus"));
        ASSERT_TRUE(pattern && list && status);
        QTest::keyClicks(pattern, "h?nd");
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("H\u00C5ND"));
        EXPECT_EQ(status->text(), "3 words");

        auto* clue = control<QLineEdit>(editor, 109);
        clue->setText("A  B");
        clue->setCursorPosition(2);
        const QPoint item = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
        EXPECT_EQ(clue->text(), QString::fromUtf8("A H\u00C5ND B"));
        // Return in the field or the list puts the selected word in as a double click does;
        // it is not the editor's OK.
        clue->clear();
        list->setCurrentRow(0);
        QTest::keyClick(pattern, Qt::Key_Return);
        EXPECT_EQ(clue->text(), list->item(0)->text());
        QTest::keyClick(list, Qt::Key_Enter);
        EXPECT_TRUE(editor.isVisible());

        pattern->setText("Q*");
        EXPECT_EQ(list->count(), 0);
        EXPECT_EQ(status->text(), "No word matches");
        pattern->setText("NEW YORK");
        EXPECT_EQ(list->count(), 0);
        EXPECT_TRUE(status->text().contains("\" \"")) << status->text().toStdString();
        EXPECT_EQ(editor.result(), 0) << "nothing typed in the pattern field closed the editor";
    }
    luk_base();
}

TEST_F(EditorWindow, PreviewClickSelectsTheLineAndItsRadioButton) {
    document::Samling grid(1, 1);
    TLedeDialog editor(grid, 1, 1, services);
    editor.show();
    control<QLineEdit>(editor, 109)->setText("A|B|C");
    auto* preview = editor.findChild<QWidget*>(QStringLiteral("control151"));
    ASSERT_NE(preview, nullptr);
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(20, editor.previewSize() - 2));
    EXPECT_EQ(editor.editor().selectedLine(), 3);
    EXPECT_TRUE(control<QRadioButton>(editor, 137)->isChecked());
    EXPECT_EQ(editor.editor().working().textView(), "A|B|C");
}

}  // namespace
}  // namespace clue
