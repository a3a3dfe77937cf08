// Pictures through a crossword window and the Qt face of ImStorDia and the chooser library,
// under the offscreen platform.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <filesystem>
#include <fstream>

#include "drawing/shell/imstordia.h"
#include "drawing/shell/picmaruchooser.h"
#include "drawing/shell/pictureplacing.h"
#include "drawing/shell/tests/bitmapfile.h"
#include "drawing/shell/tests/scripteddialogs.h"
#include "drawing/shell/trelmowindow.h"
#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using testing::bitmapFile;

// Answers every request with code 0 and the preset name, counting the calls.
class StubChooser : public PictureChooser {
public:
    std::string name;
    int calls = 0;
    int GetBitMapFileName(const ChooserRequest&, std::string& chosen) override {
        ++calls;
        chosen = name;
        return 0;
    }
};

class PictureWindow : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "pictures");
        std::ofstream(dir / "pictures" / "a.bmp", std::ios::binary) << bitmapFile();
        pictureDir = (dir / "pictures").string();
        startDir = fs::current_path().string();
        chooser.name = "a.bmp";
        placing.chooser = &chooser;
        window.resize(600, 500);
        // Grabbing forces a paint, which sets paintedSquare; square() computes click points from
        // it, so it must be non-zero before any click.
        window.viewport()->grab();  // a paint sets the square size
        ASSERT_GT(window.paintedSquare().width, 0);
    }
    // The centre of the square (1-based) in the drawing area, the window scrolled to the start.
    QPoint square(int column, int row) const {
        // Three pixels right of and below the square's top-left corner; valid only while both
        // scroll bars are at 0.
        return {window.view.margin + window.paintedSquare().width * (column - 1) + 3,
                window.view.margin + window.paintedSquare().height * (row - 1) + 3};
    }

    platform::testing::TempFolder temp_{"trelmo-picturewindow"};
    const fs::path dir = temp_.fsPath();
    std::string pictureDir, startDir;
    render::DrawSettings settings;
    render::FontDescription lastClueFont;
    output::PrintDepth printDepth;
    // As in the placing tests, placing is built before SetUp assigns pictureDir and startDir.
    PicturePlacing placing{pictureDir, startDir};
    StubChooser chooser;
    platform::MessageRecorder messages;
    platform::ScopedMessageService useRecorder{messages};
    testing::ScriptedDialogs script;
    // Declared last, so everything handed to the window exists before it and outlives it.
    TTrelmoWindow window{WindowServices{settings, lastClueFont, printDepth, script, {}, &placing}};
};

TEST_F(PictureWindow, MiddleClickPlacesAsOneUndoableStep) {
    QTest::mouseClick(window.viewport(), Qt::MiddleButton, Qt::NoModifier, square(3, 2));
    ASSERT_EQ(window.view.doc.pictures.size(), 1u);
    EXPECT_EQ(window.view.doc.pictures[0].column, 2);
    EXPECT_EQ(window.view.doc.pictures[0].row, 1);
    EXPECT_TRUE(window.view.doc.modified);
    EXPECT_EQ(window.undoStack()->count(), 1);

    // Undo must remove the picture and clear modified as well; redo brings both back.
    window.undo();
    EXPECT_TRUE(window.view.doc.pictures.empty());
    EXPECT_FALSE(window.view.doc.modified);
    window.redo();
    EXPECT_EQ(window.view.doc.pictures.size(), 1u);
    EXPECT_TRUE(window.view.doc.modified);

    // The dialog's OK is a step of its own, even with the values unchanged.
    script.imStorPresses = {{std::nullopt, ImStorModel::kOk}};
    // A middle click on the square now holding a picture opens ImStorDia. Pressing OK with
    // unchanged values still adds a second undo step.
    QTest::mouseClick(window.viewport(), Qt::MiddleButton, Qt::NoModifier, square(3, 2));
    EXPECT_EQ(script.imStorShown.size(), 1u);
    EXPECT_EQ(window.undoStack()->count(), 2);
}

TEST_F(PictureWindow, LeftClickPlacesOnlyWithShiftOrCtrl) {
    // A plain left click opens the clue-square editor instead; it is cancelled at once.
    bool editorOpened = false;
    // The zero-delay timer fires once the modal clue-square editor runs its own event loop, and
    // rejects it so mouseClick can return.
    QTimer::singleShot(0, [&editorOpened] {
        if (auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            editorOpened = true;
            editor->reject();
        }
    });
    QTest::mouseClick(window.viewport(), Qt::LeftButton, Qt::NoModifier, square(1, 1));
    EXPECT_TRUE(editorOpened);
    EXPECT_EQ(chooser.calls, 0);
    QTest::mouseClick(window.viewport(), Qt::LeftButton, Qt::ShiftModifier, square(1, 1));
    EXPECT_EQ(chooser.calls, 1);
    // Ctrl on an empty square: the file dialog instead of the chooser.
    QTest::mouseClick(window.viewport(), Qt::LeftButton, Qt::ControlModifier, square(2, 1));
    EXPECT_EQ(chooser.calls, 1);
    EXPECT_EQ(script.fileDialogs, 1);
    // The Ctrl click's file dialog placed nothing, so only the Shift-placed picture is in the
    // list.
    EXPECT_EQ(window.view.doc.pictures.size(), 1u);
}

TEST_F(PictureWindow, ScrollPositionIsAddedToTheClick) {
    window.view.doc = document::Crossword(40, 40);
    window.horizontalScrollBar()->setRange(0, 1000);
    // The test takes scroll value 1 to be 15 pixels.
    window.horizontalScrollBar()->setValue(1);  // 15 pixels
    window.viewport()->grab();
    // Worked example: one pixel right of the fifth column's left edge, minus the 15 scrolled
    // pixels. Adding the scroll back lands in column index 4.
    const int x = window.view.margin + window.paintedSquare().width * 4 - 15 + 1;  // fifth column
    QTest::mouseClick(window.viewport(), Qt::MiddleButton, Qt::NoModifier,
                      QPoint(x, window.view.margin + 1));
    ASSERT_EQ(window.view.doc.pictures.size(), 1u);
    EXPECT_EQ(window.view.doc.pictures[0].column, 4);
}

TEST(ImStorDiaWindow, ShowsTheFieldsAndStaysOpenOnARefusedWidth) {
    platform::MessageRecorder messages;
    platform::ScopedMessageService use(messages);
    ImStorModel model({2.0f, 1.0f, 0.0f, 0.5f});
    ImStorDia dialog(model);
    EXPECT_EQ(dialog.windowTitle(), " Size and placing of image ");
    auto* form = dialog.findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    const char* labels[] = {"Relative size horizontal", "Relative size vertical",
                            "Relative downwards", "Relative across"};
    for (int i = 0; i < 4; ++i) {
        auto* label = qobject_cast<QLabel*>(form->itemAt(i, QFormLayout::LabelRole)->widget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), labels[i]);
    }
    // Field 102 is the horizontal size and 106 the relative-across shift. The 7-character limit
    // matches the model's cut.
    EXPECT_EQ(dialog.field(102)->text(), " 2.00");
    EXPECT_EQ(dialog.field(106)->text(), " 0.50");
    EXPECT_EQ(dialog.field(106)->maxLength(), 7);

    dialog.show();
    dialog.field(102)->setText("0.005");
    QPushButton* ok = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->text() == " OK ") ok = b;
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    // A refused width shows its message and keeps the dialog open so the value can be corrected.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Image has to be min. 0.01 in width");

    dialog.field(102)->setText("3");
    dialog.field(106)->setText("-1.5");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), ImStorModel::kOk);
    EXPECT_EQ(model.values().relWidth, 3.0f);
    EXPECT_EQ(model.values().relAcross, -1.5f);

    ImStorDia again(model);
    again.show();
    // The button named "105" closes the dialog with kChangeImage.
    QTest::mouseClick(again.findChild<QPushButton*>("105"), Qt::LeftButton);
    EXPECT_EQ(again.result(), ImStorModel::kChangeImage);
}

TEST(PicmaruChooserLibrary, MissingLibraryAnswersNotLoadedAndTheRealOneIsCalled) {
    PicmaruChooser missing("/nonexistent-folder");
    std::string name = "left over";
    EXPECT_FALSE(missing.loaded());
    // A library that cannot be loaded answers kChooserNotLoaded and clears the out-parameter.
    EXPECT_EQ(missing.GetBitMapFileName({}, name), kChooserNotLoaded);
    EXPECT_EQ(name, "");

    // The delivered library: a folder that does not exist is its error 1, shown as no window.
    PicmaruChooser real(TRELMO_PROGRAM_DIR);
    ASSERT_TRUE(real.loaded());
    ChooserRequest request;
    request.folder = "/nonexistent-folder";
    EXPECT_EQ(real.GetBitMapFileName(request, name), 1);
}

}  // namespace
}  // namespace shell
