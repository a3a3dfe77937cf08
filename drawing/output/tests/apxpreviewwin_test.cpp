/*
 * Tests the print preview window over a crossword view, with a PDF printer set to A4 portrait. The
 * tests check which page is shown first, the page navigation and two-page actions, the colours of
 * the drawn page, and the print callback.
 */
#include "drawing/output/apxpreviewwin.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>

#include "drawing/output/tests/testapplication.h"

namespace output {
namespace {

// view_ is built from settings_ in the initializer, so settings_ must stay declared before it.
class PreviewWinTest : public ::testing::Test {
protected:
    // One application for the whole suite, since the preview's widgets need it before any is made.
    static void SetUpTestSuite() { makeTestApplication<QApplication>(); }
    PreviewWinTest() : view_(render::newCrosswordView(settings_)) {
        printer_.printer().setOutputFormat(QPrinter::PdfFormat);
        printer_.printer().setPageSize(QPageSize(QPageSize::A4));
        depth_.raise();  // as the preview command raises it
    }
    render::DrawSettings settings_;
    PrintDepth depth_;
    render::CrosswordView view_;
    AppPrinter printer_;
};

TEST_F(PreviewWinTest, ShowsPageOneAndOffersNoNextPageOnceItIsDrawn) {
    // Left at 40 so that the check after drawing shows the preview sets it back to 1.
    printer_.lastPage = 40;  // what a print dialog's range may have left
    int printed = 0;
    TApxPreviewWin preview(printer_, view_, settings_, depth_, [&] { ++printed; });
    EXPECT_EQ(preview.windowTitle(), "Print Preview");
    EXPECT_EQ(preview.pageText(), "Page 1");
    EXPECT_FALSE(preview.action(previewcmd::Previous)->isEnabled());
    EXPECT_FALSE(preview.action(previewcmd::Next)->isEnabled());
    EXPECT_TRUE(preview.action(previewcmd::MorePages)->isEnabled()) << "A4 portrait";
    EXPECT_TRUE(preview.action(previewcmd::OnePage)->isChecked());

    preview.resize(800, 600);
    // Grabbed at 800 x 600, so the pixel positions below fall on the page's corner and on the
    // workspace around it.
    const QImage shot = preview.pageArea()->grab().toImage();
    // The page is white on the workspace colour, and the crossword's red frame is on it.
    EXPECT_EQ(shot.pixelColor(16, 16), QColor(Qt::white)) << "the page's corner, left of the grid";
    EXPECT_NE(shot.pixelColor(5, 5), QColor(Qt::white));
    bool red = false;
    // Scans until the first pixel of the frame's exact red (200, 0, 0) is found.
    for (int y = 0; y < shot.height() && !red; ++y)
        for (int x = 0; x < shot.width() && !red; ++x)
            red = shot.pixelColor(x, y) == QColor(200, 0, 0);
    EXPECT_TRUE(red);
    EXPECT_EQ(printer_.lastPage, 1);

    preview.command(previewcmd::MorePages);
    // In two-page view, the second page number is 0 because there is no page after the first.
    EXPECT_EQ(preview.pageText(), "Page 1 - 0");
    EXPECT_TRUE(preview.action(previewcmd::MorePages)->isChecked());
    preview.command(previewcmd::OnePage);
    EXPECT_EQ(preview.pageText(), "Page 1");
    preview.command(previewcmd::Print);
    // The Print command calls the callback passed to the preview exactly once.
    EXPECT_EQ(printed, 1);
}

TEST_F(PreviewWinTest, ALandscapePageDoesNotOfferMorePages) {
    printer_.printer().setPageOrientation(QPageLayout::Landscape);
    TApxPreviewWin preview(printer_, view_, settings_, depth_, {});
    EXPECT_FALSE(preview.action(previewcmd::MorePages)->isEnabled());
    // Even when sent, the command leaves a landscape page in the one-page layout.
    preview.command(previewcmd::MorePages);
    EXPECT_FALSE(preview.layout().twoPages());
}

}  // namespace
}  // namespace output
