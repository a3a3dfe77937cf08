/*
 * Drives the export dialog through its widgets over a TiffDiaModel whose record open() has filled,
 * and checks what reaches the shared ExportSettings and the recorded messages. Widgets are found
 * by the text they show or by their object name. Messages go to a MessageRecorder, installed for
 * each test by ScopedMessageService, instead of to boxes on screen. The second test also checks
 * input limits: the length the "New Dir." box accepts and the validators of the series dialog's
 * number fields.
 */
#include "drawing/output/tiffdia.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>

#include "drawing/output/bunkedialog.h"
#include "drawing/output/tests/testapplication.h"
#include "platform/messages.h"

namespace output {
namespace {

class TiffDiaTest : public ::testing::Test {
protected:
    // QApplication rather than QGuiApplication because these tests build widgets; the helper does
    // nothing if an application already exists.
    static void SetUpTestSuite() { makeTestApplication<QApplication>(); }
    // Returns the first line edit, in findChildren order, whose text equals `text`, or null;
    // fields are located by the figure the model put in them.
    QLineEdit* fieldShowing(TiffDia& dialog, const QString& text) {
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            if (edit->text() == text) return edit;
        return nullptr;
    }
    QPushButton* button(TiffDia& dialog, const QString& label) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == label) return button;
        return nullptr;
    }
    ExportSettings settings_;
    // Same crossword and window as the model tests but with zoom 1.0, so fill percentages come out
    // round.
    TiffDiaModel model_{settings_, {13, 10, 1.0, 1.0, 50, 956}};
    platform::MessageRecorder recorder_;
    // Declared after recorder_, so it is built after and destroyed before the recorder it routes
    // messages to.
    platform::ScopedMessageService scoped_{recorder_};
};

TEST_F(TiffDiaTest, UpdateShowsTheNewFiguresAndOkRefusesABadResolution) {
    model_.open();
    TiffDia dialog(model_);
    EXPECT_EQ(dialog.windowTitle(), "Output current crossword as an image-file");
    for (QRadioButton* mode : dialog.findChildren<QRadioButton*>()) {
        if (mode->text() != "Colors") continue;
        EXPECT_TRUE(
            mode->toolTip().contains("pictures on squares are separated with grey "
                                     "component replacement"));
    }
    // 1912 is the width open() proposes; the test fails here if that figure changes.
    QLineEdit* width = fieldShowing(dialog, "1912");
    ASSERT_NE(width, nullptr);
    width->setText("956");
    // Update stores the typed width and recomputes the derived fields: 956 of a 956-wide window at
    // 100 % gives fill 100.0, and the proposed height halves with the width, from 1470 to 735.
    button(dialog, "Update")->click();
    EXPECT_EQ(settings_.width, 956);
    EXPECT_NE(fieldShowing(dialog, "735"), nullptr) << "the proposed height";
    EXPECT_NE(fieldShowing(dialog, "100.0"), nullptr) << "the fill";
    QLineEdit* dpi = fieldShowing(dialog, "300");
    ASSERT_NE(dpi, nullptr);
    dpi->setText("10000");
    // accept() goes through the model's OK check; 10000 is above 9999, so one message is recorded
    // and result() keeps its initial Rejected.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "stays open";
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text, "The value DPI has to be in between 10 and 9999");
    dpi->setText("600");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings_.resolution, 600);
}

// "New Dir." asks for a name of at most 11 characters, the length the model makes; the series
// dialog's numbers take up to 3 digits and nothing else.
TEST_F(TiffDiaTest, NameAndNumberFieldsTakeOnlyWhatIsUsed) {
    model_.open();
    TiffDia dialog(model_);
    int maxLength = 0;
    // The zero timer fires inside the event loop of the modal box the click opens, so the lambda
    // can read the box, and it must reject the box for click() to return.
    QTimer::singleShot(0, [&] {
        auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->windowTitle(), "New dir");
        if (auto* edit = ask->findChild<QLineEdit*>()) maxLength = edit->maxLength();
        ask->reject();
    });
    button(dialog, "New Dir.")->click();
    // maxLength stays 0 if the box had no line edit, so that case fails here too.
    EXPECT_EQ(maxLength, 11);

    BunkTrans series;
    BunkeDialog bunke(series);
    for (const char* name : {"from", "to"}) {
        SCOPED_TRACE(name);
        auto* field = bunke.findChild<QLineEdit*>(name);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->validator(), nullptr);
        // A 4-digit number or a letter is not Acceptable; an Intermediate result counts as a
        // refusal here.
        for (const auto& [text, ok] : {std::pair{"12", true}, std::pair{"999", true},
                                       std::pair{"1a", false}, std::pair{"1000", false}}) {
            QString value = text;
            int at = 0;
            EXPECT_EQ(field->validator()->validate(value, at) == QValidator::Acceptable, ok)
                << text;
        }
    }
}

}  // namespace
}  // namespace output
