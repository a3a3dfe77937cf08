/*
 * Checks the arrow chooser built from the shared settings and clue font. A left click strictly
 * inside a picture closes it with that picture's id, and other clicks do nothing. Cancel and
 * Escape give 2. Arrows passed in from the grid get a first row of their own pictures and a green
 * mark. Every picture is painted in the pen its kind calls for. Font substitutes are installed
 * once, right after the application is made.
 */
#include "drawing/clue/gadtdialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include "drawing/clue/arrowpictures.h"
#include "drawing/render/qt/fontsubstitutes.h"

namespace clue {
namespace {

class GadTDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "gadtdialog_test";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);  // lives until exit
            render::installFontSubstitutes();
        }
    }
    // Every test starts with a shown dialog. Tests that need a dialog to close, or other
    // constructor arguments, build their own.
    GadTDialogTest() : dialog_(settings_, settings_.clueFont) { dialog_.show(); }

    // Pictures are child widgets whose object name is their decimal id.
    QWidget* picture(int id) { return dialog_.findChild<QWidget*>(QString::number(id)); }

    render::DrawSettings settings_;
    GadTDialog dialog_;
};

TEST_F(GadTDialogTest, AClickInsideEachPictureClosesWithItsId) {
    EXPECT_EQ(dialog_.windowTitle(), "Choose the arrows you need");
    // A new dialog for each picture, since an accepted click closes the dialog.
    for (const ArrowPicture& arrow : arrowPictures()) {
        GadTDialog dialog(settings_, settings_.clueFont);
        dialog.show();
        QWidget* view = dialog.findChild<QWidget*>(QString::number(arrow.id));
        ASSERT_NE(view, nullptr) << arrow.id;
        // The event goes to the dialog itself, which does the hit test. The picture's geometry is
        // in its parent's coordinates, so this point is its centre only while the pictures are
        // direct children of the dialog.
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, view->geometry().center());
        EXPECT_EQ(dialog.result(), arrow.id);
        EXPECT_FALSE(dialog.isVisible()) << arrow.id;
    }
}

// Between pictures, on a picture's very edge or with the right button: nothing happens.
TEST_F(GadTDialogTest, OtherClicksDoNothing) {
    const QRect first = picture(741)->geometry();
    // Two pixels in from the dialog's bottom-right corner, a point taken to lie outside every
    // picture.
    const QPoint nowhere = dialog_.rect().bottomRight() - QPoint(2, 2);
    QTest::mouseClick(&dialog_, Qt::LeftButton, {}, nowhere);
    // Offsets of 0 put these clicks on the picture's top and left edges, which the hit test must
    // reject. The (1, 1) click further down is accepted.
    QTest::mouseClick(&dialog_, Qt::LeftButton, {}, first.topLeft() + QPoint(5, 0));
    QTest::mouseClick(&dialog_, Qt::LeftButton, {}, first.topLeft() + QPoint(0, 5));
    QTest::mouseClick(&dialog_, Qt::RightButton, {}, first.center());
    EXPECT_TRUE(dialog_.isVisible());
    // result() stays 0 while the dialog has not been closed.
    EXPECT_EQ(dialog_.result(), 0);

    QTest::mouseClick(&dialog_, Qt::LeftButton, {}, first.topLeft() + QPoint(1, 1));
    EXPECT_EQ(dialog_.result(), 741);
}

TEST_F(GadTDialogTest, CancelAndEscapeCloseWith2) {
    auto* cancel = dialog_.findChild<QPushButton*>("Cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel");
    cancel->click();
    EXPECT_EQ(dialog_.result(), 2);

    GadTDialog other(settings_, settings_.clueFont);
    other.show();
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_EQ(other.result(), 2);
}

// The grid's arrows: a row of their pictures above the fourteen, in the order given, each
// marked there and among the fourteen with the blue picture of the same arrow.
TEST_F(GadTDialogTest, TheGridsArrowsComeFirstAndAreMarked) {
    // RightThenDown and Down have pictures 744 and 745 and blue pictures 748 and 749. Those four
    // must be marked among the fourteen, and the grid row's widgets are named grid744 and grid745.
    const render::ArrowKind fromGrid[] = {render::ArrowKind::RightThenDown,
                                          render::ArrowKind::Down};
    GadTDialog dialog(settings_, settings_.clueFont, nullptr, fromGrid);
    dialog.show();
    QWidget* first = dialog.findChild<QWidget*>("grid744");
    QWidget* second = dialog.findChild<QWidget*>("grid745");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(first->geometry().right(), second->geometry().left());
    // The whole grid row lies above every one of the fourteen pictures.
    for (const ArrowPicture& arrow : arrowPictures())
        EXPECT_LT(second->geometry().bottom(),
                  dialog.findChild<QWidget*>(QString::number(arrow.id))->geometry().top());
    // The mark is green, in the frame; unmarked pictures have none.
    const auto greens = [](QWidget* view) {
        // Counts the columns whose pixel in row 1 or row 2 is the mark's green, so a mark is a run
        // along the top of the frame. More than 10 such columns counts as marked.
        const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, 1) == qRgb(0, 160, 60) || image.pixel(x, 2) == qRgb(0, 160, 60);
        return count;
    };
    for (int marked : {744, 748, 745, 749})
        EXPECT_GT(greens(dialog.findChild<QWidget*>(QString::number(marked))), 10) << marked;
    EXPECT_GT(greens(first), 10);
    // 753 is the picture of Right, which is not among the grid's arrows here, so it has no mark.
    EXPECT_EQ(greens(dialog.findChild<QWidget*>("753")), 0);

    // A click in the grid row closes the dialog with the same id as the matching picture below.
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, second->geometry().center());
    EXPECT_EQ(dialog.result(), 745);
}

// Every picture is drawn inside its place, the blue elements with the arrow pen and the
// others with the black line pen.
TEST_F(GadTDialogTest, PicturesShowTheirElementsInTheirPens) {
    const QRgb blue = qRgb(0, 0, 255), black = qRgb(0, 0, 0);
    for (const ArrowPicture& arrow : arrowPictures()) {
        const QImage image =
            picture(arrow.id)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int blues = 0, blacks = 0;
        // A two-pixel border is skipped so that frame and mark pixels are not counted.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x) {
                blues += image.pixel(x, y) == blue;
                blacks += image.pixel(x, y) == black;
            }
        // Ids 748 to 752 are the blue pictures. Each must show blue pixels and no pure black, and
        // every other picture the reverse.
        const bool isBlue = arrow.id >= 748 && arrow.id <= 752;
        EXPECT_GT(isBlue ? blues : blacks, 10) << arrow.id;
        EXPECT_EQ(isBlue ? blacks : blues, 0) << arrow.id;
    }
}

}  // namespace
}  // namespace clue
