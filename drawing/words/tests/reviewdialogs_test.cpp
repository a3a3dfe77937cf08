// The review dialog and the file-name dialog: ids, pages, marks, Help and Browse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "drawing/words/opslagsdia.h"
#include "drawing/words/slettedia.h"
#include "platform/messages.h"
#include "rowgrid.h"

namespace words {
namespace {

using testing::rowOf;

// An application object for one test; argc and argv outlive it.
int argc = 1;
char programName[] = "test";
// argv ends with a null pointer, as the argv passed to main does.
char* argv[] = {programName, nullptr};

template <typename Widget>
Widget* control(QWidget& d, const char* kind, int id) {
    // The object name is kind followed by id, so ("check", 105) finds "check105". It returns null
    // when no child has that name, which the first test checks before using a row's controls.
    return d.findChild<Widget*>(QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(id));
}

class ReviewDialog : public ::testing::Test {
protected:
    // Members are built in declaration order, so the application exists before any widget, and the
    // dialog, built last, is destroyed first.
    QApplication app{argc, argv};
    WordReview review{rowOf("A.B.C.D.E.F.G.H.I.J.KL")};  // 23 words
    CollectFileNames names;
    opslagsdia dialog{review, nullptr, names, "", nullptr};
    // The footer is label text109, which shows the span of words on the current page.
    QString footer() { return control<QLabel>(dialog, "text", 109)->text(); }
};

TEST_F(ReviewDialog, TenRowsWithTheirIdsAndPagesOfTen) {
    // Each entry of kRowIds holds one row's ids: a hidden check box at 0, a button at 1, labels at
    // 2 and 5, and check boxes at 3 and 4.
    for (const auto& ids : opslagsdia::kRowIds) {
        ASSERT_NE(control<QCheckBox>(dialog, "check", ids[0]), nullptr) << ids[0];
        EXPECT_TRUE(control<QCheckBox>(dialog, "check", ids[0])->isHidden());
        ASSERT_NE(control<QPushButton>(dialog, "button", ids[1]), nullptr) << ids[1];
        for (int i : {2, 5}) ASSERT_NE(control<QLabel>(dialog, "text", ids[i]), nullptr) << ids[i];
        for (int i : {3, 4})
            ASSERT_NE(control<QCheckBox>(dialog, "check", ids[i]), nullptr) << ids[i];
    }
    EXPECT_EQ(footer(), "Words 1 to 10 of 23");
    EXPECT_EQ(control<QPushButton>(dialog, "button", 123)->text(), "A");
    EXPECT_EQ(control<QLabel>(dialog, "text", 112)->text(), " - ");
    EXPECT_EQ(control<QLabel>(dialog, "text", 115)->text(), "3,1");
    auto* scroll = control<QScrollBar>(dialog, "scroll", 108);
    // The range runs to the word count, 23, with a page step of 10, so value 10 starts page two
    // and value 20 the last page.
    EXPECT_EQ(scroll->maximum(), 23);
    EXPECT_EQ(scroll->pageStep(), 10);
    scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(footer(), "Words 11 to 20 of 23");
    scroll->setValue(20);
    EXPECT_EQ(footer(), "Words 21 to 23 of 23");
    // On the last page only three words remain, so the buttons of rows 4 to 10 are hidden.
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(control<QPushButton>(dialog, "button", opslagsdia::kRowIds[r][1])->isHidden(),
                  r >= 3)
            << "row " << r + 1;
}

// Paging to the last page, where most rows are empty, leaves the scroll bar as it was: the
// same range and the same length beside the rows.
TEST_F(ReviewDialog, ScrollBarKeepsItsRangeAndLengthOnTheLastPage) {
    // Showing the dialog and processing events lets the layout give the scroll bar its geometry
    // before it is compared.
    dialog.show();
    QApplication::processEvents();
    auto* scroll = control<QScrollBar>(dialog, "scroll", 108);
    const QRect before = scroll->geometry();
    // The page steps go from 0 to 10 and 20, and the third is held at the maximum, 23.
    for (int page = 0; page < 3; ++page) {
        scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QApplication::processEvents();
        EXPECT_EQ(scroll->maximum(), 23) << "page " << page + 2;
        EXPECT_EQ(scroll->geometry(), before) << "page " << page + 2;
    }
    scroll->setValue(20);
    QApplication::processEvents();
    EXPECT_EQ(footer(), "Words 21 to 23 of 23");
    EXPECT_EQ(scroll->geometry(), before);
}

TEST_F(ReviewDialog, MarksSurviveScrollingAndHelpShowsItsText) {
    control<QCheckBox>(dialog, "check", 105)->click();  // row 2, collect1
    auto* scroll = control<QScrollBar>(dialog, "scroll", 108);
    // check105 is bound to a row, not a word: on page two it is clear, and back on page one the
    // mark returns from the review's word data.
    scroll->setValue(10);
    EXPECT_FALSE(control<QCheckBox>(dialog, "check", 105)->isChecked());
    scroll->setValue(0);
    EXPECT_TRUE(control<QCheckBox>(dialog, "check", 105)->isChecked());
    EXPECT_EQ(review.words()[1].collect1, 1);

    platform::MessageRecorder recorder;
    // While the guard lives, messages go to the recorder, so the Help click is recorded rather
    // than shown.
    platform::ScopedMessageService guard(recorder);
    QTest::mouseClick(control<QPushButton>(dialog, "button", 9), Qt::LeftButton);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].caption, "Help to check word in crossword");
    EXPECT_EQ(recorder.shown[0].text, kReviewHelpText);
}

TEST(FileNameDialog, BrowseFillsTheEditOkStoresCancelKeeps) {
    QApplication app(argc, argv);
    CollectFileNames names;
    QString proposed;
    // browse records the name it is offered and returns a fixed path that holds non-ASCII letters.
    auto browse = [&](const QString& name) {
        proposed = name;
        return QString::fromUtf8(
            "/tmp/\xC3\xB8"
            "del\xC3\xA6g liste.txt");
    };
    {
        // Each dialog lives in its own block, so it is destroyed before names is checked.
        slettedia dialog(names, "", nullptr, browse);
        EXPECT_EQ(control<QLineEdit>(dialog, "edit", 105)->text(), "delete.txt");
        EXPECT_EQ(control<QLineEdit>(dialog, "edit", 102)->text(), "observe.txt");
        // button106 browses for edit102, offering that edit's current text.
        QTest::mouseClick(control<QPushButton>(dialog, "button", 106), Qt::LeftButton);
        EXPECT_EQ(proposed, "observe.txt");
        EXPECT_EQ(control<QLineEdit>(dialog, "edit", 102)->text(),
                  QString::fromUtf8("/tmp/\xC3\xB8"
                                    "del\xC3\xA6g liste.txt"));
        // Closing with button 2 leaves list2 as it was, although the edit now holds the browsed
        // path.
        QTest::mouseClick(control<QPushButton>(dialog, "button", 2), Qt::LeftButton);
    }
    EXPECT_EQ(names.list2, "observe.txt");
    {
        slettedia dialog(names, "", nullptr, browse);
        // button103 browses for edit105, and button 1 closes and stores the edits into names.
        QTest::mouseClick(control<QPushButton>(dialog, "button", 103), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(dialog, "button", 1), Qt::LeftButton);
    }
    // A file name, so spelt as the system spells it: UTF-8, not code page 1252.
    EXPECT_EQ(names.list1,
              "/tmp/\xC3\xB8"
              "del\xC3\xA6g liste.txt");
    // The second dialog's edit102 held its default, so storing leaves list2 as observe.txt.
    EXPECT_EQ(names.list2, "observe.txt");
}

}  // namespace
}  // namespace words
