// Every window of the wizard in the build language: each text is shown whole (no cut words on
// buttons and labels, no text area that hides lines behind a scroll bar, captions that fit the
// title bar). Built once per language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <functional>
#include <memory>

#include "setup/wizard/pages/setupwizardwindow.h"
#include "setup/wizard/pages/textfit.h"
#include "setup/wizard/pages/tfrmchoosedir.h"
#include "setup/wizard/pages/tfrmcomplete.h"
#include "setup/wizard/pages/tfrmcustomsetup.h"
#include "setup/wizard/pages/tfrmdestination.h"
#include "setup/wizard/pages/tfrmexit.h"
#include "setup/wizard/pages/tfrmfolder.h"
#include "setup/wizard/pages/tfrmgermandlg.h"
#include "setup/wizard/pages/tfrmsetuptype.h"
#include "setup/wizard/pages/tfrmstartcopying.h"
#include "setup/wizard/tests/fakesystem.h"

namespace wizard::pages {
namespace {

// Shows the window and lets queued events run so its layouts have settled before anything is
// measured. The window must be at least as wide as widthForCaption reports for the caption. Each
// visible child is then checked against its own size hint, and every failure message names the
// window's class and the child's object name.
void expectTextsFit(QWidget* window, const QString& caption) {
    const std::string where = window->metaObject()->className();
    window->show();
    QApplication::processEvents();
    EXPECT_GE(window->width(), widthForCaption(caption)) << where << ": caption";
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo is judged relative to the window, so a child hidden by itself or by a hidden
        // parent is not measured.
        if (!w->isVisibleTo(window)) continue;
        const std::string name = where + "/" + w->objectName().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            // A button narrower than its size hint would cut its text. Buttons without text, such
            // as icon-only ones, are skipped above.
            EXPECT_GE(button->width(), button->sizeHint().width()) << name;
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            // A wrapping label may be narrower than its one-line hint, so its height is checked
            // instead. heightForWidth gives the height the text needs at the label's current
            // width, and the label must be at least that tall.
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
            } else {
                EXPECT_GE(label->width(), label->sizeHint().width()) << name;
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            // For a group box the minimum size hint is the bar, since it covers the title.
            EXPECT_GE(group->width(), group->minimumSizeHint().width()) << name;
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            if (memo->toPlainText().isEmpty()) continue;
            // A scroll range of zero means every line fits in the viewport. Any positive maximum
            // means some lines can only be reached by scrolling.
            EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << name << " hides lines";
            // When the policy forces the bar on, its visibility says nothing about hidden lines,
            // so only the range check above applies.
            if (memo->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn) {
                EXPECT_FALSE(memo->verticalScrollBar()->isVisible()) << name;
            }
        }
    }
    window->hide();
}

// Each test gets its own fake system and a wizard built on it. Pages and dialogs take the wizard
// by reference, so the fixture outlives all of them.
class LayoutTest : public ::testing::Test {
protected:
    testing::FakeSystem system;
    Wizard wizard{system};
};

TEST_F(LayoutTest, EveryPageShowsItsTextsWhole) {
    // Factories rather than built pages, so each page is created, measured and destroyed before
    // the next one exists.
    const std::function<std::unique_ptr<TfrmMain>()> pages[] = {
        [&] { return std::make_unique<TfrmMain>(wizard); },
        [&] { return std::make_unique<TfrmDestination>(wizard); },
        [&] { return std::make_unique<TfrmSetupType>(wizard); },
        [&] { return std::make_unique<TfrmCustomSetup>(wizard); },
        [&] { return std::make_unique<TfrmFolder>(wizard); },
        [&] { return std::make_unique<TfrmStartCopying>(wizard); },
        [&] { return std::make_unique<TfrmComplete>(wizard); },
    };
    for (const auto& make : pages) {
        std::unique_ptr<TfrmMain> page = make();
        // Back is hidden on the first page. Forcing it visible measures every page's button row at
        // its fullest.
        page->backButton->setVisible(true);  // each page's row must hold all three
        // Runs before measuring, so each page is measured in the state activated() leaves it in.
        page->activated();
        expectTextsFit(page.get(), page->caption());
    }
}

TEST_F(LayoutTest, DialogsShowTheirTextsWhole) {
    TfrmChooseDir chooser(wizard);
    expectTextsFit(&chooser, chooser.windowTitle());
    TfrmExit exit;
    expectTextsFit(&exit, exit.windowTitle());
    TfrmGermanDlg german;
    // expectTextsFit skips an empty text area, so one character is set to have this area checked
    // at all.
    german.textArea->setPlainText("?");
    expectTextsFit(&german, german.windowTitle());
}

// The custom page's one line of text is exactly one line high.
TEST_F(LayoutTest, CustomPageTextIsOneLineHigh) {
    TfrmCustomSetup custom(wizard);
    custom.show();
    QApplication::processEvents();
    // The limit is two line spacings, so there is room for the frame but not for a second line of
    // text. For example, with a spacing of 15 pixels the area may be at most 30 pixels high.
    const int line = QFontMetrics(custom.textArea->font()).lineSpacing();
    EXPECT_LE(custom.textArea->height(), 2 * line);
    // geometry().bottom() is the last row the area covers, so the area must end at or above the
    // top of the solver box and never overlap it.
    EXPECT_LE(custom.textArea->geometry().bottom(), custom.solverBox->y());
    EXPECT_FALSE(custom.textArea->verticalScrollBar()->isVisible());
}

}  // namespace
}  // namespace wizard::pages
