#include "drawing/output/tiffdia.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "drawing/output/tests/testapplication.h"
#include "platform/messages.h"

namespace output {
namespace {

class TiffDiaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { makeTestApplication<QApplication>(); }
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
    TiffDiaModel model_{settings_, {13, 10, 1.0, 1.0, 50, 956}};
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

TEST_F(TiffDiaTest, UpdateShowsTheNewFiguresAndOkRefusesABadResolution) {
    model_.open();
    TiffDia dialog(model_);
    EXPECT_EQ(dialog.windowTitle(), "Output current crossword as an image-file");
    QLineEdit* width = fieldShowing(dialog, "1912");
    ASSERT_NE(width, nullptr);
    width->setText("956");
    button(dialog, "Update")->click();
    EXPECT_EQ(settings_.width, 956);
    EXPECT_NE(fieldShowing(dialog, "735"), nullptr) << "the proposed height";
    EXPECT_NE(fieldShowing(dialog, "100.0"), nullptr) << "the fill";
    QLineEdit* dpi = fieldShowing(dialog, "300");
    ASSERT_NE(dpi, nullptr);
    dpi->setText("10000");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "stays open";
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text, "The value DPI has to be in between 10 and 9999");
    dpi->setText("600");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings_.resolution, 600);
}

}  // namespace
}  // namespace output
