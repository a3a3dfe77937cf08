// The CMYK PDF as a print house checks it: the file's streams are inflated here with zlib, not
// by the library that wrote them, and its colour operators and images read one by one; the
// fonts, text and page size through poppler's tools; and its render beside the RGB PDF's.
#include "drawing/output/cmykpdf.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/document/kztfile.h"
#include "drawing/output/tests/testapplication.h"
#include "drawing/output/vectorexport.h"
#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace output {
namespace {

// A picture of one colour: a 16 x 16 bitmap of 24 bits as a crossword holds it (the info
// header, then the rows bottom-up).
std::vector<unsigned char> oneColourBitmap(unsigned char r, unsigned char g, unsigned char b) {
    constexpr int kSide = 16;
    std::vector<unsigned char> block(40, 0);
    block[0] = 40;
    block[4] = kSide;
    block[8] = kSide;
    block[12] = 1;
    block[14] = 24;
    for (int i = 0; i < kSide * kSide; ++i) block.insert(block.end(), {b, g, r});
    return block;
}

// The sample crossword (with its picture of a heart) and two more pictures: the crossword
// maker's yellow (245, 200, 20) over two by two squares, and a mid grey, which the PDF holds as
// a grey image.
render::CrosswordView sampleWithPicture(const render::DrawSettings& settings) {
    render::CrosswordView view = render::newCrosswordView(settings);
    EXPECT_EQ(document::Load(view.doc, TRELMO_SOURCE_DIR "/examples/sample13x10.kzt"),
              document::LoadResult::Loaded);
    document::Tegning picture;
    picture.column = 4;
    picture.row = 3;
    picture.relWidth = 2;
    picture.relHeight = 2;
    picture.bitmap = oneColourBitmap(245, 200, 20);
    view.doc.pictures.push_back(picture);
    picture.column = 0;
    picture.relWidth = picture.relHeight = 1;
    picture.bitmap = oneColourBitmap(128, 128, 128);
    view.doc.pictures.push_back(picture);
    return view;
}

std::string inflate(const std::string& deflated) {
    std::string out;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return out;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    z.avail_in = static_cast<uInt>(deflated.size());
    char chunk[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        status = ::inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    inflateEnd(&z);
    EXPECT_EQ(status, Z_STREAM_END) << "a stream that does not inflate";
    return out;
}

// One object of the file: its dictionary and its stream, inflated when it was deflated.
struct PdfObject {
    std::string number;
    std::string dictionary;
    std::string stream;
    bool hasStream = false;
};

std::vector<PdfObject> readObjects(const std::string& pdf) {
    std::vector<PdfObject> objects;
    static const std::regex start(R"((\d+) 0 obj\s*)");
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), start);
         it != std::sregex_iterator(); ++it) {
        PdfObject object;
        object.number = (*it)[1];
        const std::size_t begin = it->position() + it->length();
        const std::size_t end = pdf.find("endobj", begin);
        const std::size_t stream = pdf.find("stream", begin);
        if (stream != std::string::npos && stream < end) {
            object.dictionary = pdf.substr(begin, stream - begin);
            std::size_t data = stream + 6;
            if (pdf[data] == '\r') ++data;
            if (pdf[data] == '\n') ++data;
            const std::size_t dataEnd = pdf.rfind("endstream", end);
            std::string bytes = pdf.substr(data, dataEnd - data);
            object.hasStream = true;
            object.stream = object.dictionary.find("/FlateDecode") != std::string::npos
                                ? inflate(bytes)
                                : bytes;
        } else {
            object.dictionary = pdf.substr(begin, end - begin);
        }
        objects.push_back(object);
    }
    return objects;
}

// The colours a page's content sets, as the operands of its colour operators, with the fill
// colour in effect when text is shown and the stroke colour when lines are stroked.
struct ContentColours {
    std::vector<std::string> refused;  // operators in RGB or grey, or colours of other than 4
    std::set<std::string> textFills;
    std::set<std::string> strokes;
    int texts = 0;
};

ContentColours readColours(const std::string& content) {
    ContentColours found;
    std::vector<std::string> operands;
    std::string fill = "0 0 0 1", stroke = "0 0 0 1";
    static const std::regex word(R"(\((?:\\.|[^\\)])*\)|<[0-9A-Fa-f\s]*>|/?[^\s/\[\]()<>]+)");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::string w = it->str();
        const bool operand = w[0] == '/' || w[0] == '(' || w[0] == '<' || w[0] == '-' ||
                             w[0] == '.' || (w[0] >= '0' && w[0] <= '9');
        if (operand) {
            operands.push_back(w);
            continue;
        }
        std::string numbers;
        int count = 0;
        for (const std::string& o : operands)
            if (o[0] != '/') numbers += (count++ ? " " : "") + o;
        if (w == "rg" || w == "RG" || w == "g" || w == "G") found.refused.push_back(w);
        if (w == "k" || w == "sc" || w == "scn" || w == "K" || w == "SC" || w == "SCN") {
            if (count != 4) found.refused.push_back(numbers + " " + w);
            (w[0] == 'k' || w[0] == 's' ? fill : stroke) = numbers;
        }
        if (w == "Tj" || w == "TJ") {
            found.textFills.insert(fill);
            ++found.texts;
        }
        if (w == "S") found.strokes.insert(stroke);
        operands.clear();
    }
    return found;
}

std::string run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return process.readAllStandardOutput().toStdString();
}

class CmykPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        makeTestApplication<QGuiApplication>();
        temp_ = new platform::testing::TempFolder("cmykpdf");
        const render::DrawSettings settings;
        const render::CrosswordView view = sampleWithPicture(settings);
        for (const auto& [path, format] : {std::pair{rgbPath(), OutputFormat::Pdf},
                                           std::pair{cmykPath(), OutputFormat::CmykPdf}})
            ASSERT_EQ(writeVectorImage(view, 600, settings, render::kWhite, path, format,
                                       {"/folder/sample.kzt", kWidthMm, 0}),
                      WriteResult::Written);
    }
    static void TearDownTestSuite() {
        delete temp_;
        temp_ = nullptr;
    }
    static std::string rgbPath() { return *temp_ / "rgb.pdf"; }
    static std::string cmykPath() { return *temp_ / "cmyk.pdf"; }

    static constexpr double kWidthMm = 150;
    static inline platform::testing::TempFolder* temp_ = nullptr;
};

// Every colour operator of the pages is a CMYK one: black text and lines in K alone, no RGB or
// grey operator left, no colour space but DeviceCMYK named.
TEST_F(CmykPdf, TheContentSetsEveryColourInCmykWithBlackInKAlone) {
    const std::vector<PdfObject> objects = readObjects(platform::testing::readFile(cmykPath()));
    int pages = 0;
    std::map<std::string, const PdfObject*> byNumber;
    for (const PdfObject& object : objects) byNumber[object.number] = &object;
    for (const PdfObject& object : objects) {
        if (object.dictionary.find("/Type /Page") == std::string::npos ||
            object.dictionary.find("/Type /Pages") != std::string::npos)
            continue;
        ++pages;
        std::smatch contents;
        ASSERT_TRUE(
            std::regex_search(object.dictionary, contents, std::regex(R"(/Contents (\d+))")));
        const ContentColours colours = readColours(byNumber.at(contents[1])->stream);
        EXPECT_EQ(colours.refused, std::vector<std::string>{});
        EXPECT_GT(colours.texts, 20);
        EXPECT_EQ(colours.textFills, std::set<std::string>{"0 0 0 1"});
        EXPECT_TRUE(colours.strokes.count("0 0 0 1")) << "the grid lines are black ink";
    }
    EXPECT_EQ(pages, 1);
    for (const PdfObject& object : objects) {
        const bool mask = object.dictionary.find("/DeviceGray") != std::string::npos &&
                          object.dictionary.find("/Subtype /Image") != std::string::npos;
        EXPECT_EQ(object.dictionary.find("/DeviceRGB"), std::string::npos) << object.dictionary;
        if (!mask) {
            EXPECT_EQ(object.dictionary.find("/DeviceGray"), std::string::npos)
                << object.dictionary;
        }
    }
}

// The pictures are DeviceCMYK images separated as pictures are: the yellow mostly Y ink with a
// little K, where the drawing's ink rules would have made it near black; the grey K alone.
TEST_F(CmykPdf, PicturesAreCmykImagesInTheirOwnSeparation) {
    const std::vector<PdfObject> objects = readObjects(platform::testing::readFile(cmykPath()));
    std::set<std::string> masks;
    for (const PdfObject& object : objects) {
        std::smatch mask;
        if (std::regex_search(object.dictionary, mask, std::regex(R"(/SMask (\d+) 0 R)")))
            masks.insert(mask[1]);
    }
    int pictures = 0;
    std::set<std::string> oneInkPictures;
    for (const PdfObject& object : objects) {
        if (object.dictionary.find("/Subtype /Image") == std::string::npos ||
            masks.count(object.number))
            continue;
        ++pictures;
        EXPECT_NE(object.dictionary.find("/ColorSpace /DeviceCMYK"), std::string::npos);
        std::smatch width, height;
        ASSERT_TRUE(std::regex_search(object.dictionary, width, std::regex(R"(/Width (\d+))")));
        ASSERT_TRUE(std::regex_search(object.dictionary, height, std::regex(R"(/Height (\d+))")));
        const std::size_t pixels = std::stoul(width[1]) * std::stoul(height[1]);
        ASSERT_EQ(object.stream.size(), pixels * 4);
        // The heart has many colours; the yellow and the grey picture are one ink each.
        bool oneInk = true;
        for (std::size_t at = 4; at < object.stream.size(); at += 4)
            oneInk = oneInk && object.stream.compare(at, 4, object.stream, 0, 4) == 0;
        if (oneInk) oneInkPictures.insert(object.stream.substr(0, 4));
    }
    EXPECT_EQ(pictures, 3);
    ASSERT_EQ(oneInkPictures.size(), 2u);
    const auto* grey = reinterpret_cast<const unsigned char*>(oneInkPictures.begin()->data());
    const auto* yellow = reinterpret_cast<const unsigned char*>(oneInkPictures.rbegin()->data());
    EXPECT_LE(yellow[0], 10);        // C
    EXPECT_NEAR(yellow[1], 47, 12);  // M
    EXPECT_GE(yellow[2], 220);       // Y
    EXPECT_LE(yellow[3], 25);        // K
    EXPECT_EQ(grey[0] + grey[1] + grey[2], 0);
    EXPECT_NEAR(grey[3], 127, 2);
}

// What a print house runs: every font embedded, the text extractable as in the RGB PDF, one page
// of the width asked.
TEST_F(CmykPdf, FontsAreEmbeddedTextIsTextAndThePageHasTheSizeAsked) {
    const QString cmyk = QString::fromStdString(cmykPath());
    const std::string fonts = run("pdffonts", {cmyk});
    std::istringstream lines(fonts);
    std::string line;
    int listed = 0;
    for (int header = 0; header < 2 && std::getline(lines, line); ++header) {
    }
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> columns;
        for (std::string w; words >> w;) columns.push_back(w);
        ASSERT_GE(columns.size(), 7u) << line;
        EXPECT_EQ(columns[columns.size() - 5], "yes") << "not embedded: " << line;
        ++listed;
    }
    EXPECT_GT(listed, 0) << fonts;

    const std::string text = run("pdftotext", {cmyk, "-"});
    EXPECT_GT(text.size(), 50u);
    EXPECT_EQ(text, run("pdftotext", {QString::fromStdString(rgbPath()), "-"}));

    const std::string info = run("pdfinfo", {cmyk});
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    std::smatch size;
    ASSERT_TRUE(std::regex_search(info, size, std::regex(R"(Page size:\s+([\d.]+) x)")));
    EXPECT_NEAR(std::stod(size[1]) * 25.4 / 72, kWidthMm, 0.5);
}

// Drawn by a PDF renderer the CMYK PDF looks like the RGB PDF: at 150 dots per inch every inked
// pixel of either has an inked pixel of the other within one pixel.
TEST_F(CmykPdf, RenderedItHasTheRgbPdfsLayoutWithinAPixel) {
    const auto render = [](const std::string& pdf, const char* name) {
        const std::string out = *temp_ / name;
        run("pdftoppm", {"-r", "150", "-gray", "-singlefile", QString::fromStdString(pdf),
                         QString::fromStdString(out)});
        return QImage(QString::fromStdString(out + ".pgm"));
    };
    const QImage rgb = render(rgbPath(), "rgb"), cmyk = render(cmykPath(), "cmyk");
    ASSERT_FALSE(rgb.isNull());
    ASSERT_EQ(rgb.size(), cmyk.size());
    const auto inked = [](const QImage& image, int x, int y) {
        return qGray(image.pixel(x, y)) < 128;
    };
    const auto inkedNear = [&](const QImage& image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() &&
                    inked(image, nx, ny))
                    return true;
            }
        return false;
    };
    int inkedPixels = 0, strays = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            inkedPixels += inked(rgb, x, y);
            strays += (inked(rgb, x, y) && !inkedNear(cmyk, x, y)) ||
                      (inked(cmyk, x, y) && !inkedNear(rgb, x, y));
        }
    EXPECT_GT(inkedPixels, 1000);
    EXPECT_EQ(strays, 0);
}

// The rewrite on operators Qt does not write today: rg and G, a device space named directly,
// and the colour space that q and Q save and restore.
TEST(CmykPdfRewrite, EveryColourOperatorBecomesItsInk) {
    const std::string content =
        "1 0 0 rg 0 G /G0 cs q /DeviceRGB cs 0 0 1 sc Q 0.5 sc 0 0 10 10 re f\n";
    const std::string pdf =
        "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
        "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
        "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 4 0 R "
        "/Resources << /ColorSpace << /G0 /DeviceGray >> >> >> endobj\n"
        "4 0 obj << /Length " +
        std::to_string(content.size()) + " >> stream\n" + content +
        "endstream endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";
    std::string error;
    const std::optional<std::string> cmyk = convertPdfToCmyk(pdf, error);
    ASSERT_TRUE(cmyk) << error;
    std::string written;
    for (const PdfObject& object : readObjects(*cmyk)) written += object.dictionary + object.stream;
    // red: M and Y; black: K; blue in RGB: C and M; back in the grey space, mid grey: K 127.
    EXPECT_NE(written.find("0 1 1 0 k 0 0 0 1 K /G0 cs q /DeviceCMYK cs 1 1 0 0 sc Q "
                           "0 0 0 0.498 sc"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("/G0 /DeviceCMYK"), std::string::npos) << written;

    EXPECT_FALSE(convertPdfToCmyk("no PDF at all", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace output
