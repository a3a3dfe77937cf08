// The clue-square editor opened from a crossword window: the left click and Return, OK as one
// step of the undo stack, Cancel, and the clicks that are not the editor's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <filesystem>
#include <functional>

#include "drawing/clue/layoutstore.h"
#include "drawing/clue/tlededialog.h"
#include "drawing/shell/tests/scripteddialogs.h"
#include "drawing/shell/trelmowindow.h"
#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace shell {
namespace {

// Each test gets a shown crossword window wired to the fixture's settings, clue font, layout store
// and scripted dialogs, with message boxes recorded instead of shown.
class ClueEditing : public ::testing::Test {
protected:
    void SetUp() override {
        WindowServices services{settings, lastClueFont, printDepth, script, {}, nullptr};
        services.clueEditing.settings = &settings;
        services.clueEditing.clueFont = &lastClueFont;
        services.clueEditing.layouts = &store;
        services.clueEditing.startDir = dir;
        window = std::make_unique<TTrelmoWindow>(services);
        window->resize(600, 500);
        window->show();
        // The window must be exposed and painted before any click, because clickSquare takes
        // positions from paintedSquare(); a zero height would put every click in the margin.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->repaint();
        ASSERT_GT(window->paintedSquare().height, 0);
    }
    // The window goes first, while the settings and store it points to still exist.
    void TearDown() override { window.reset(); }

    // Runs `work` on the editor as soon as it shows; counts the openings.
    void whenEditorShown(std::function<void(clue::TLedeDialog&)> work) {
        // The zero timer fires once an event loop runs, which is inside the modal editor's own
        // loop after the click opens it; the editor is then the active modal widget.
        QTimer::singleShot(0, [this, work] {
            auto* d = qobject_cast<clue::TLedeDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ++openings;
            work(*d);
        });
    }
    template <typename T>
    static T* control(QDialog& d, int id) {
        // Controls are found by the object name 'control' followed by their id.
        return d.findChild<T*>(QStringLiteral("control%1").arg(id));
    }
    void clickSquare(int column, int row, Qt::KeyboardModifiers modifiers = {}) {
        const int margin = window->view.margin;
        const render::SquareSize& square = window->paintedSquare();
        // Aims at the square's centre: with margin 10 and 40-pixel squares, column 2 gives x = 10
        // + 40 + 20 = 70.
        const QPoint at(margin + (column - 1) * square.width + square.width / 2,
                        margin + (row - 1) * square.height + square.height / 2);
        QTest::mouseClick(window->viewport(), Qt::LeftButton, modifiers, at);
    }

    // temp_ is declared before dir, which is initialised from it, just as recorder comes before
    // useRecorder.
    platform::testing::TempFolder temp_{"clue-editing"};
    const std::string dir = temp_.dir();
    render::DrawSettings settings;
    render::FontDescription lastClueFont;
    output::PrintDepth printDepth;
    clue::LayoutStore store;
    testing::ScriptedDialogs script;
    platform::MessageRecorder recorder;
    platform::ScopedMessageService useRecorder{recorder};
    std::unique_ptr<TTrelmoWindow> window;
    int openings = 0;
};

TEST_F(ClueEditing, ClickOpensTheEditorAndOkIsOneStepThatUndoTakesBack) {
    document::KPoint& square = window->view.doc.grid.at(2, 3);
    const document::KPoint before = square;
    whenEditorShown([](clue::TLedeDialog& d) {
        control<QLineEdit>(d, 109)->setText("NEW|_|>");
        QTest::mouseClick(control<QRadioButton>(d, 137), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(d, 112), Qt::LeftButton);  // Bigger
        QTest::mouseClick(control<QPushButton>(d, 1), Qt::LeftButton);
    });
    clickSquare(2, 3);
    ASSERT_EQ(openings, 1);
    EXPECT_TRUE(square.isClue);
    EXPECT_EQ(square.textView(), "NEW|_|>");
    // Bigger scaled one line height by 1.02 and left the one before it at 38.
    EXPECT_DOUBLE_EQ(square.lineHeight[3], 38.0 * 1.02);
    EXPECT_DOUBLE_EQ(square.lineHeight[2], 38.0);
    EXPECT_TRUE(window->view.doc.modified);
    // One confirmed edit gives exactly one undo step.
    EXPECT_EQ(window->undoStack()->count(), 1);
    EXPECT_EQ(window->view.cursorColumn, 1) << "the click does not move the cursor";

    // Undo restores both the square and the unmodified flag; redo brings the text back.
    window->undo();
    EXPECT_EQ(square, before);
    EXPECT_FALSE(window->view.doc.modified);
    window->redo();
    EXPECT_EQ(square.textView(), "NEW|_|>");
}

TEST_F(ClueEditing, ReturnOpensOnTheCursorSquareAndCancelChangesNothing) {
    window->view.cursorColumn = 4;
    window->view.cursorRow = 2;
    // The cursor square holds a letter, which the editor shows as its text.
    window->view.doc.grid.at(4, 2).MakeLetter('A');
    const document::KPoint before = window->view.doc.grid.at(4, 2);
    whenEditorShown([](clue::TLedeDialog& d) {
        EXPECT_EQ(control<QLineEdit>(d, 109)->text(), "A");
        QTest::mouseClick(control<QPushButton>(d, 2), Qt::LeftButton);
    });
    QTest::keyClick(window.get(), Qt::Key_Return);
    ASSERT_EQ(openings, 1);
    EXPECT_EQ(window->view.doc.grid.at(4, 2), before);
    // Closing with button 2 leaves no undo step and no change.
    EXPECT_EQ(window->undoStack()->count(), 0);
    EXPECT_FALSE(window->view.doc.modified);
}

TEST_F(ClueEditing, ClicksWithShiftOrCtrlAreNotTheEditors) {
    for (Qt::KeyboardModifier held : {Qt::ShiftModifier, Qt::ControlModifier}) {
        // Should the editor open all the same, it is closed again and counted.
        QTimer::singleShot(0, [this] {
            if (auto* d = qobject_cast<clue::TLedeDialog*>(QApplication::activeModalWidget())) {
                ++openings;
                d->reject();
            }
        });
        clickSquare(2, 2, held);
        // When no editor opened, processEvents runs the timer here, so it cannot fire during the
        // next click.
        QApplication::processEvents();
    }
    EXPECT_EQ(openings, 0);
}

}  // namespace
}  // namespace shell
