#include "drawing/output/vectorexport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <cstring>
#include <filesystem>

#include "drawing/document/kztfile.h"
#include "drawing/output/tests/testapplication.h"
#include "platform/messages.h"
#include "platform/testsupport/filesizelimit.h"
#include "platform/testsupport/tempfolder.h"

namespace output {
namespace {

// PDF, SVG and CMYK PDF: a write that fails half way (the file-size limit, as a full disk) is told,
// and the old file stays whole with no part of the new one beside it; a write that works replaces
// it.
TEST(VectorExport, AFileIsReplacedOnlyWhenWrittenWhole) {
    makeTestApplication<QGuiApplication>();
    platform::MessageRecorder recorder;
    platform::ScopedMessageService scoped(recorder);
    const render::DrawSettings settings;
    const render::CrosswordView view = render::newCrosswordView(settings);
    const platform::testing::TempFolder temp("vector");
    for (const auto& [name, format] :
         {std::pair{"old.pdf", OutputFormat::Pdf}, std::pair{"old.svg", OutputFormat::Svg},
          std::pair{"old-cmyk.pdf", OutputFormat::CmykPdf}}) {
        SCOPED_TRACE(name);
        const std::string path = temp / name;
        platform::testing::writeFile(path, "old");
        recorder.shown.clear();
        WriteResult result;
        {
            const platform::testing::FileSizeLimit limit(512);
            result = writeVectorImage(view, 600, settings, render::kWhite, path, format);
        }
        EXPECT_EQ(result, WriteResult::Failed);
        ASSERT_EQ(recorder.shown.size(), 1u);
        EXPECT_EQ(recorder.shown[0].text,
                  "Error on save\nThe file would be larger than this disk or the size limit "
                  "allows: " +
                      path);
        EXPECT_EQ(platform::testing::readFile(path), "old");

        EXPECT_EQ(writeVectorImage(view, 600, settings, render::kWhite, path, format),
                  WriteResult::Written);
        EXPECT_GT(platform::testing::readFile(path).size(), 512u);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.dir()), {}), 3)
        << "no temporary file is left";
}

// The SVG is the PDF's drawing: the same size, text as the glyphs' outlines (no fonts for the
// viewer to choose), and rendered by another renderer it looks like the PDF rendered.
TEST(VectorExport, TheSvgLooksLikeThePdf) {
    makeTestApplication<QGuiApplication>();
    const render::DrawSettings settings;
    render::CrosswordView view = render::newCrosswordView(settings);
    ASSERT_EQ(document::Load(view.doc, TRELMO_SOURCE_DIR "/examples/sample13x10.kzt"),
              document::LoadResult::Loaded);
    const platform::testing::TempFolder temp("svg-pdf");
    const std::string svg = temp / "x.svg", pdf = temp / "x.pdf";
    ASSERT_EQ(writeVectorImage(view, 600, settings, render::kWhite, svg, OutputFormat::Svg,
                               {"/some/folder/x.kzt"}),
              WriteResult::Written);
    ASSERT_EQ(writeVectorImage(view, 600, settings, render::kWhite, pdf, OutputFormat::Pdf,
                               {"/some/folder/x.kzt"}),
              WriteResult::Written);
    const std::string text = platform::testing::readFile(svg);
    EXPECT_EQ(text.find("<text"), std::string::npos);
    EXPECT_NE(text.find("<title>x.kzt</title>"), std::string::npos);

    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "96", "-gray", "-singlefile", QString::fromStdString(pdf),
                                QString::fromStdString(temp / "pdf")});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    const QImage fromPdf(QString::fromStdString(temp / "pdf.pgm"));
    ASSERT_FALSE(fromPdf.isNull());
    QSvgRenderer renderer(QString::fromStdString(svg));
    ASSERT_TRUE(renderer.isValid());
    QImage fromSvg(fromPdf.size(), QImage::Format_RGB32);
    fromSvg.fill(Qt::white);
    {
        QPainter painter(&fromSvg);
        renderer.render(&painter);
    }
    // Both are as large on paper: the SVG's width in millimetres is the PDF page's.
    const std::size_t width = text.find("width=\"");
    ASSERT_NE(width, std::string::npos);
    const double svgMillimetres = std::stod(text.substr(width + 7));
    EXPECT_NEAR(svgMillimetres, fromPdf.width() * 25.4 / 96, 0.5);
    // at 96 dots per inch a drawing unit is a pixel in both; allow a pixel of difference.
    EXPECT_LE(std::abs(fromSvg.width() - renderer.viewBox().width()), 1);
    EXPECT_LE(std::abs(fromSvg.height() - renderer.viewBox().height()), 1);
    // Compared in blocks of 8 x 8 pixels, so that the renderers' edges and smoothing do not
    // count: a block whose mean grey differs much is a place where the drawings differ.
    constexpr int kBlock = 8;
    const auto mean = [](const QImage& image, int bx, int by) {
        int sum = 0;
        for (int y = by; y < by + kBlock; ++y)
            for (int x = bx; x < bx + kBlock; ++x) sum += qGray(image.pixel(x, y));
        return sum / (kBlock * kBlock);
    };
    int inked = 0, differing = 0;
    for (int by = 0; by + kBlock <= fromPdf.height(); by += kBlock)
        for (int bx = 0; bx + kBlock <= fromPdf.width(); bx += kBlock) {
            const int a = mean(fromPdf, bx, by), b = mean(fromSvg, bx, by);
            inked += a < 240;
            differing += std::abs(a - b) > 48;
        }
    ASSERT_GT(inked, 100);
    EXPECT_LT(differing, inked / 50) << differing << " of " << inked << " inked blocks differ";
}

// A size on paper in millimetres: the width given keeps the proportions; both given stretch.
TEST(VectorExport, TheSizeOnPaperIsTheOneAsked) {
    makeTestApplication<QGuiApplication>();
    const render::DrawSettings settings;
    const render::CrosswordView view = render::newCrosswordView(settings);
    const platform::testing::TempFolder temp("mm");
    const double natural = naturalWidthMm(view, 600);
    ASSERT_GT(natural, 50);
    const std::string svg = temp / "x.svg";
    const auto millimetres = [&](const std::string& text, const char* attribute) {
        const std::size_t at = text.find(std::string(attribute) + "=\"");
        return at == std::string::npos ? -1.0
                                       : std::stod(text.substr(at + std::strlen(attribute) + 2));
    };
    ASSERT_EQ(writeVectorImage(view, 600, settings, render::kWhite, svg, OutputFormat::Svg, {}),
              WriteResult::Written);
    const double naturalHeight = millimetres(platform::testing::readFile(svg), "height");
    EXPECT_NEAR(millimetres(platform::testing::readFile(svg), "width"), natural, 0.3);

    ASSERT_EQ(
        writeVectorImage(view, 600, settings, render::kWhite, svg, OutputFormat::Svg, {"", 90, 0}),
        WriteResult::Written);
    std::string text = platform::testing::readFile(svg);
    EXPECT_NEAR(millimetres(text, "width"), 90, 0.3);
    EXPECT_NEAR(millimetres(text, "height"), naturalHeight * 90 / natural, 0.3);

    ASSERT_EQ(
        writeVectorImage(view, 600, settings, render::kWhite, svg, OutputFormat::Svg, {"", 90, 40}),
        WriteResult::Written);
    text = platform::testing::readFile(svg);
    EXPECT_NEAR(millimetres(text, "width"), 90, 0.3);
    EXPECT_NEAR(millimetres(text, "height"), 40, 0.3);

    const std::string pdf = temp / "x.pdf";
    ASSERT_EQ(
        writeVectorImage(view, 600, settings, render::kWhite, pdf, OutputFormat::Pdf, {"", 0, 40}),
        WriteResult::Written);
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString said = QString::fromUtf8(info.readAllStandardOutput());
    const int at = said.indexOf("Page size:");
    ASSERT_GE(at, 0) << said.toStdString();
    const QStringList words = said.mid(at + 10).simplified().split(' ');
    ASSERT_GE(words.size(), 3);
    EXPECT_NEAR(words[2].toDouble() * 25.4 / 72, 40, 0.5);  // points to millimetres
    EXPECT_NEAR(words[0].toDouble() * 25.4 / 72, natural * 40 / naturalHeight, 0.5);
}

}  // namespace
}  // namespace output
