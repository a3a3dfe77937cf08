#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "drawing/document/kztfile.h"
#include "drawing/output/appprinter.h"
#include "drawing/output/apxpreviewwin.h"
#include "drawing/output/apxprintout.h"
#include "drawing/output/printingprogress.h"
#include "drawing/output/printrun.h"
#include "drawing/output/tests/testapplication.h"
#include "drawing/render/paintgrid.h"
#include "platform/messages.h"
#include "platform/testsupport/filesizelimit.h"

namespace output {
namespace {

class PrintoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { makeTestApplication<QApplication>(); }
    PrintoutTest() : view_(render::newCrosswordView(settings_)) {
        view_.zoom = 1.0;
        QPrinter& printer = printer_.printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    // Prints the view to a PDF as the print command does (print depth raised), no dialog.
    QString printToPdf(const char* name) {
        const QString path = dir_.filePath(name);
        printer_.printer().setOutputFileName(path);
        TApxPrintout printout("Document - 1", printer_, view_, settings_, depth_, {96, 96});
        depth_.raise();
        const bool printed = printPrintout(printout, printer_, nullptr, false);
        depth_.lower();
        EXPECT_TRUE(printed);
        return path;
    }
    static QString run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static int pageCount(const QString& pdf) {
        const QString info = run("pdfinfo", {pdf});
        for (const QString& line : info.split('\n')) {
            if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
        }
        return -1;
    }
    // The PDF's first page rendered at 72 dpi (one pixel a point), grey.
    QImage rendered(const QString& pdf) {
        const QString stem = dir_.filePath("page");
        run("pdftoppm", {"-r", "72", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf, stem});
        return QImage(stem + ".pgm");
    }
    // First and last rows (pixels) holding anything dark.
    static std::pair<int, int> darkRows(const QImage& image) {
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
            }
        }
        return {first, last};
    }

    QTemporaryDir dir_;
    render::DrawSettings settings_;
    PrintDepth depth_;
    render::CrosswordView view_;
    AppPrinter printer_;
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

TEST(mulDivRounded, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(mulDivRounded(4961, 96, 600), 794);  // 793.76
    EXPECT_EQ(mulDivRounded(5, 1, 2), 3);
    EXPECT_EQ(mulDivRounded(-5, 1, 2), -3);
    EXPECT_EQ(mulDivRounded(7, 3, 0), 0);
}

TEST_F(PrintoutTest, TheClientAreaIsThePageAtScreenResolution) {
    printer_.printer().setResolution(600);
    TApxPrintout printout("t", printer_, view_, settings_, depth_, {96, 96});
    const QSize page = printout.pageSize();
    EXPECT_GT(page.height(), page.width());
    EXPECT_EQ(printout.clientSize(),
              QSize(mulDivRounded(page.width(), 96, 600), mulDivRounded(page.height(), 96, 600)));
    // A4 less the printer's margins: about 8 x 11 inches, 6.25 printer pixels a screen pixel.
    EXPECT_NEAR(printout.clientSize().height() * 6.25, page.height(), 6.25);
}

TEST_F(PrintoutTest, BeginPrintingOffersPagesAndTheFirstPaintedPageNarrowsTheRangeToOne) {
    TApxPrintout printout("t", printer_, view_, settings_, depth_, {96, 96});
    printout.BeginPrinting();
    EXPECT_EQ(printer_.firstPage, 1);
    EXPECT_GT(printer_.lastPage, 1);
    EXPECT_TRUE(printout.hasPage(2));
    QImage image(200, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    printout.paintPage(painter, QRect(0, 0, 200, 300));
    EXPECT_GT(printer_.lastPage, 1) << "no print running: the range stays";
    depth_.raise();
    printout.paintPage(painter, QRect(0, 0, 200, 300));
    EXPECT_EQ(printer_.lastPage, 1);
    EXPECT_FALSE(printout.hasPage(2));
    EXPECT_FALSE(printout.hasPage(0));
}

TEST_F(PrintoutTest, WhilePrintingTheCursorSquareIsNotMarked) {
    auto yellowPixels = [&](int depth) {
        depth_ = PrintDepth{};
        if (depth > 0) depth_.raise();
        TApxPrintout printout("t", printer_, view_, settings_, depth_, {96, 96});
        QImage image(300, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        printout.paintPage(painter, image.rect());
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(255, 255, 0)) ++count;
        return count;
    };
    EXPECT_GT(yellowPixels(0), 0);
    EXPECT_EQ(yellowPixels(1), 0);
}

// Every printout is one page, whatever the grid's size and the pages asked for, and a grid that
// fits the page's width takes the same share of the page's height as of a window of the page's
// client height.
TEST_F(PrintoutTest, OnePageFilledInHeightAsTheWindowIsFor13x10And50x50) {
    view_.zoom = 0.6;  // both grids fit an A4 page's width
    struct Case {
        const char* name;
        int columns, rows;
        bool example;
    };
    const Case cases[] = {{"13x10.pdf", 13, 10, true}, {"50x50.pdf", 50, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.example) {
            ASSERT_EQ(document::Load(view_.doc, TRELMO_SOURCE_DIR "/examples/sample13x10.kzt"),
                      document::LoadResult::Loaded);
        } else {
            view_.doc.grid = document::Samling(c.columns, c.rows);
        }
        ASSERT_EQ(view_.doc.grid.height(), c.rows);
        printer_.printer().setPrintRange(QPrinter::PageRange);
        printer_.printer().setFromTo(1, 5);
        const QString pdf = printToPdf(c.name);
        EXPECT_EQ(pageCount(pdf), 1);
        EXPECT_TRUE(recorder_.shown.empty());

        TApxPrintout printout("t", printer_, view_, settings_, depth_, {96, 96});
        const int clientHeight = printout.clientSize().height();
        const int square = render::GridExtent(view_, clientHeight).square.height;
        const QImage page = rendered(pdf);
        ASSERT_FALSE(page.isNull());
        const QRectF printable = printer_.printer().pageLayout().paintRect(QPageLayout::Point);
        const double pointsPerUnit = printable.height() / clientHeight;
        const double top = printable.top() + view_.margin * pointsPerUnit;
        const double bottom = printable.top() + (view_.margin + c.rows * square) * pointsPerUnit;
        const auto [first, last] = darkRows(page);
        EXPECT_NEAR(first, top, 2.5);
        EXPECT_NEAR(last, std::min(bottom, printable.bottom()), 2.5);
        // The share of the height: rows x square of the client height, on the page as on screen.
        EXPECT_NEAR((last - first) / printable.height(),
                    static_cast<double>(c.rows * square) / clientHeight, 0.01);
    }
}

TEST(zoomToFitWidth, OnlyAGridWiderThanThePageGetsTheLargestZoomThatFits) {
    render::CrosswordView view = render::newCrosswordView(render::DrawSettings{});
    view.doc = document::Crossword(13, 10);
    struct Case {
        const char* name;
        double zoom;
        int clientWidth, clientHeight;
        bool fitted;
    };
    const Case cases[] = {
        {"portrait, default zoom", 1.09, 746, 1086, true},
        {"portrait, small zoom", 0.5, 746, 1086, false},
        {"landscape, default zoom", 1.09, 1086, 746, false},
        {"landscape, large zoom", 2.0, 1086, 746, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.zoom = c.zoom;
        const std::optional<double> zoom = zoomToFitWidth(view, c.clientWidth, c.clientHeight);
        ASSERT_EQ(zoom.has_value(), c.fitted);
        if (!zoom) continue;
        render::CrosswordView fitted = view;
        fitted.zoom = *zoom;
        const render::GridSize grid = render::GridExtent(fitted, c.clientHeight);
        EXPECT_LE(view.margin + grid.width, c.clientWidth);
        // One pixel more of square height would not fit: the largest zoom that does.
        EXPECT_GT(view.margin + 13 * (grid.square.height + 1) + 2, c.clientWidth);
        EXPECT_LT(*zoom, c.zoom);
    }
}

// On A4 portrait a 13 x 10 crossword at the default zoom is wider than the page: the printout
// and the preview draw it at the zoom at which it fits, and the preview says so.
TEST_F(PrintoutTest, AGridWiderThanThePageIsPrintedWhole) {
    ASSERT_EQ(document::Load(view_.doc, TRELMO_SOURCE_DIR "/examples/sample13x10.kzt"),
              document::LoadResult::Loaded);
    view_.zoom = 1.09;
    TApxPrintout printout("t", printer_, view_, settings_, depth_, {96, 96});
    ASSERT_TRUE(printout.fittedZoom().has_value());
    const QImage page = rendered(printToPdf("wide.pdf"));
    ASSERT_FALSE(page.isNull());
    const QRectF printable = printer_.printer().pageLayout().paintRect(QPageLayout::Point);
    // The frame's right side stands where the fitted grid ends, dark from top to bottom.
    render::CrosswordView fitted = view_;
    fitted.zoom = *printout.fittedZoom();
    const QSize client = printout.clientSize();
    const int frameUnits = view_.margin + render::GridExtent(fitted, client.height()).width - 2;
    const int expected = qRound(printable.left() + frameUnits * printable.width() / client.width());
    EXPECT_LT(expected, printable.right()) << "the right frame is on the page";
    const auto [top, bottom] = darkRows(page);
    int darkest = 0;
    for (int x = expected - 2; x <= expected + 2; ++x) {
        int dark = 0;
        for (int y = top; y <= bottom; ++y) dark += qGray(page.pixel(x, y)) < 160;
        darkest = std::max(darkest, dark);
    }
    EXPECT_GT(darkest, 0.9 * (bottom - top)) << "the frame's right side at x " << expected;
    EXPECT_GT(expected, printable.right() - 0.1 * printable.width())
        << "and the grid is as wide as the page allows";

    TApxPreviewWin preview(printer_, view_, settings_, depth_, {});
    EXPECT_EQ(preview.statusText(),
              QString("The crossword is printed at zoom %1 % to fit the page's width")
                  .arg(static_cast<int>(*printout.fittedZoom() * 100)));
    view_.zoom = 0.5;
    TApxPreviewWin fitting(printer_, view_, settings_, depth_, {});
    EXPECT_EQ(fitting.statusText(), QString());
}

// A print to a file that cannot be written whole (here the file-size limit, as a full disk) is
// told, leaves no part of a file behind, and the next print to a file works.
TEST_F(PrintoutTest, AFailedPrintToAFileIsToldAndTheNextOneWorks) {
    const QString path = dir_.filePath("full.pdf");
    printer_.printer().setOutputFileName(path);
    bool printed = true;
    {
        const platform::testing::FileSizeLimit limit(4096);
        TApxPrintout printout("Document - 1", printer_, view_, settings_, depth_, {96, 96});
        printed = printPrintout(printout, printer_, nullptr, false);
    }
    EXPECT_FALSE(printed);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text,
              "'Document - 1' not printed. Error encountered during print.\nThe file would be "
              "larger than this disk or the size limit allows: " +
                  path.toStdString());
    EXPECT_EQ(recorder_.shown[0].caption, "Print Error");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 0)
        << "no temporary file is left";
    EXPECT_EQ(printer_.printer().outputFileName(), path) << "the printer keeps the file's name";

    recorder_.shown.clear();
    EXPECT_EQ(pageCount(printToPdf("full.pdf")), 1);
    EXPECT_TRUE(recorder_.shown.empty());
}

// The "Printing" box names the document, the printer and where it prints to; printing from a
// window shows it while the pages go out and closes it after.
TEST_F(PrintoutTest, PrintingFromAWindowShowsTheProgressBoxAndClosesIt) {
    const QString path = dir_.filePath("progress.pdf");
    printer_.printer().setOutputFileName(path);
    PrintingProgress box("Document - 1", printer_.printer(), nullptr);
    EXPECT_EQ(box.windowTitle(), "Printing");
    EXPECT_EQ(box.line(0), "Now printing");
    EXPECT_EQ(box.line(1), "'Document - 1' on the");
    EXPECT_EQ(box.line(2), "PDF on " + path);

    QWidget window;
    TApxPrintout printout("Document - 1", printer_, view_, settings_, depth_, {96, 96});
    depth_.raise();
    EXPECT_TRUE(printPrintout(printout, printer_, &window, false));
    depth_.lower();
    EXPECT_EQ(pageCount(path), 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == "Printing");
}

}  // namespace
// The application's printer is made anew when the system's default printer changes or the
// printer reports an error; a printer the user picked stays while the default stays.
TEST(AppPrinterRefresh, FollowsTheDefaultPrinterOnly) {
    struct Case {
        const char* name;
        std::string madeFor, defaultNow;
        bool valid, refresh;
    };
    const Case cases[] = {
        {"same default", "Laser", "Laser", true, false},
        {"default changed", "Laser", "Inkjet", true, true},
        {"default gone", "Laser", "", true, true},
        {"a default appears", "", "Laser", true, true},
        {"still none", "", "", true, false},
        {"printer reports an error", "Laser", "Laser", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(printerNeedsRefresh(c.madeFor, c.defaultNow, c.valid), c.refresh);
    }
}

}  // namespace output
