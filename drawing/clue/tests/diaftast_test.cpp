/*
 * Drives the F-key layout dialog through real clicks and key presses, under one QApplication made
 * for the whole suite. Each enabled button must close the dialog with its own result code. F10
 * must stay disabled and ineffective, and Escape must close the dialog with 2.
 */
#include "drawing/clue/diaftast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace clue {
namespace {

class DiaFTastTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QApplication::instance()) {
            // QApplication keeps references to argc and argv, so they are static and outlive it.
            static int argc = 1;
            static char name[] = "diaftast_test";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);  // lives until exit
        }
    }
};

TEST_F(DiaFTastTest, EachButtonClosesWithItsResult) {
    const std::pair<const char*, int> buttons[] = {
        {"F1", 11},  {"F2", 12},  {"F5", 15},  {"F9", 19},    {"F11", 21},
        {"F12", 22}, {"Save", 9}, {"Load", 8}, {"cancel", 2},
    };
    // Each button gets a fresh dialog because a click closes it. The F-key codes are 10 plus the
    // key's number, so F11 gives 21, beside Save 9, Load 8 and cancel 2.
    for (auto [name, result] : buttons) {
        DiaFTast dialog;
        dialog.show();
        auto* button = dialog.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), result) << name;
        EXPECT_FALSE(dialog.isVisible()) << name;
    }
}

TEST_F(DiaFTastTest, F10IsDisabledAndTheCancelButtonHasNoCaption) {
    DiaFTast dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Save a layout for a cluesquare under an F-key");
    ASSERT_NE(dialog.findChild<QGroupBox*>(), nullptr);
    EXPECT_EQ(dialog.findChild<QGroupBox*>()->title(), "Save current layout under... ");
    auto* f10 = dialog.findChild<QPushButton*>("F10");
    ASSERT_NE(f10, nullptr);
    EXPECT_FALSE(f10->isEnabled());
    // Qt delivers no mouse events to a disabled widget, so the click leaves the dialog open.
    QTest::mouseClick(f10, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.findChild<QPushButton*>("cancel")->text(), "");

    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), 2);
}

}  // namespace
}  // namespace clue
