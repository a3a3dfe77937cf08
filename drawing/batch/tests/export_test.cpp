/*
 * Tests --export through runProgram, covering exit codes for formats, options and paths, the
 * messages shown, and the bytes of TIFF and BMP files. PDF and SVG results are checked with
 * external tools (tiffinfo, tiffdump, identify, pdftotext, pdfinfo, pdffonts, python3), whose
 * merged output is read through a pipe. The suite makes one toolkit up front and keeps it to the
 * end, so the painting commands share its cached fonts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/batch/tests/batchcommandtest.h"

namespace batch {
namespace {

namespace fs = std::filesystem;

const std::string kSample = std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt";

// Standard output and error of a shell command.
std::string output(const std::string& command) {
    std::string text;
    if (std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

// Reads a little-endian 32-bit value starting at byte i; the caller must ensure that i + 3 lies
// within b. For example, the bytes E8 03 00 00 give 1000.
std::uint32_t at32(const std::string& b, std::size_t i) {
    const auto u = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[k]));
    };
    return u(i) | u(i + 1) << 8 | u(i + 2) << 16 | u(i + 3) << 24;
}

class Export : public BatchCommandTest {
protected:
    static void SetUpTestSuite() { keepToolkitRunning(); }

    static std::optional<int> run(std::vector<std::string> args) {
        // Every case names only the command's own arguments; the --export word is added here.
        args.insert(args.begin(), "--export");
        return runProgram(args);
    }
};

TEST_F(Export, ExitCodesFollowWhatBecameOfTheFile) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit 0 means the file was written. Exit 2 means something was refused before writing
    // (format, option value, size or input), and exit 1 means the file could not be made.
    const Case cases[] = {
        {"tiff", {kSample, path("a.tif")}, 0},
        {"upper-case extension", {kSample, path("A.TIFF"), "--colour"}, 0},
        {"bmp", {kSample, path("b.bmp"), "--width", "100"}, 0},
        {"pdf", {kSample, path("c.pdf")}, 0},
        {"svg", {kSample, path("d.svg")}, 0},
        {"other extension", {kSample, path("e.png")}, 2},
        {"width below 16", {kSample, path("f.tif"), "--width", "15"}, 2},
        {"zoom beyond 5000", {kSample, path("f.tif"), "--zoom", "5001"}, 2},
        {"bad colour", {kSample, path("f.tif"), "--background", "ggg000"}, 2},
        {"missing input", {path("none.kzt"), path("f.tif")}, 2},
        {"size beyond the bitmap limit",
         {kSample, path("f.tif"), "--width", "100000", "--height", "100000"},
         2},
        {"folder missing", {kSample, path("x/f.tif")}, 1},
        {"pdf folder missing", {kSample, path("x/f.pdf")}, 1},
        {"pdf on paper", {kSample, path("g.pdf"), "--width-mm", "90"}, 0},
        {"svg on paper", {kSample, path("g.svg"), "--width-mm", "90", "--height-mm", "60"}, 0},
        {"paper too narrow", {kSample, path("g.pdf"), "--width-mm", "5"}, 2},
        {"cmyk pdf on paper", {kSample, path("h.pdf"), "--cmyk", "--width-mm", "90"}, 0},
        {"cmyk other than pdf", {kSample, path("h.svg"), "--cmyk"}, 2},
        {"image file on paper", {kSample, path("f.tif"), "--width-mm", "90"}, 2},
        {"tiff beyond 65535", {kSample, path("f.tif"), "--width", "70000", "--height", "100"}, 2},
        // The longest name a folder takes: the temporary file beside it must fit too.
        {"longest tiff name", {kSample, path((std::string(251, 'n') + ".tif").c_str())}, 0},
        {"longest pdf name", {kSample, path((std::string(251, 'n') + ".pdf").c_str())}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.args), c.exitCode) << c.name;
    // f.tif appears only in failing cases, and none of them leaves even a partial file.
    EXPECT_FALSE(fs::exists(path("f.tif")));
}

TEST_F(Export, RefusedSizeAndFailedFileAreTold) {
    // One refusal shows one message, captioned as a creation error.
    EXPECT_EQ(run({kSample, path("f.tif"), "--width", "100000", "--height", "100000"}), 2);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].caption, "Creation error");
    recorder_.shown.clear();
    EXPECT_EQ(run({kSample, path("x/f.tif")}), 1);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    // A write failure names the missing folder in the text and the output file in the caption.
    EXPECT_EQ(recorder_.shown[0].text,
              "Error on save\nThe folder does not exist: " + path("x") + "/");
    EXPECT_EQ(recorder_.shown[0].caption, path("x/f.tif"));
}

TEST_F(Export, BlackAndWhiteTiffStates300DpiAndReadsBackInTiffToolsAndImageMagick) {
    // 1005 wide: cut to 1000; the height keeps the 13 x 10 proportions of the 1005 width.
    ASSERT_EQ(run({kSample, path("bw.tif"), "--width", "1005", "--dpi", "600"}), 0);
    const std::string bytes = readFile(path("bw.tif"));
    ASSERT_GE(bytes.size(), 162u);
    // Width and height sit at these offsets of the written TIFF, and the resolution at 146 and 154
    // states 300 even though 600 was asked.
    EXPECT_EQ(at32(bytes, 30), 1000u);
    EXPECT_EQ(at32(bytes, 42), 773u);  // 1005 x 10 / 13
    EXPECT_EQ(at32(bytes, 146), 300u);
    EXPECT_EQ(at32(bytes, 154), 300u);
    // At one bit a pixel, 1000 pixels are 125 bytes a row, so the file is 773 rows of 125 bytes
    // after a 162-byte header.
    EXPECT_EQ(bytes.size(), 162u + 125 * 773);
    const std::string info = output("tiffinfo " + path("bw.tif"));
    EXPECT_NE(info.find("Image Width: 1000 Image Length: 773"), std::string::npos) << info;
    EXPECT_NE(info.find("min-is-white"), std::string::npos) << info;
    const std::string identify = output("identify " + path("bw.tif"));
    EXPECT_NE(identify.find("TIFF 1000x773"), std::string::npos) << identify;
}

TEST_F(Export, ColourTiffIsCmykAtTheChosenResolution) {
    ASSERT_EQ(run({kSample, path("c.tif"), "--colour", "--width", "130", "--height", "100", "--dpi",
                   "600"}),
              0);
    const std::string bytes = readFile(path("c.tif"));
    // Four bytes a pixel for CMYK after a 170-byte header gives 130 * 100 * 4 = 52000 bytes of
    // pixels.
    ASSERT_EQ(bytes.size(), 170u + 130 * 100 * 4);
    EXPECT_EQ(at32(bytes, 154), 600u);
    const std::string dump = output("tiffdump " + path("c.tif"));
    // Photometric value 5 is the TIFF code for separated, here CMYK, colour.
    EXPECT_NE(dump.find("Photometric (262) SHORT (3) 1<5>"), std::string::npos) << dump;
    const std::string identify =
        output("identify -format '%w %h %[colorspace] %x' " + path("c.tif"));
    EXPECT_NE(identify.find("130 100 CMYK 600"), std::string::npos) << identify;
}

TEST_F(Export, BackgroundFillsWhereTheCrosswordDoesNotDraw) {
    ASSERT_EQ(run({kSample, path("g.bmp"), "--colour", "--width", "260", "--height", "200",
                   "--background", "00FF00"}),
              0);
    const std::string bytes = readFile(path("g.bmp"));
    // A 54-byte header is followed by four bytes a pixel.
    ASSERT_EQ(bytes.size(), 54u + 260 * 200 * 4);
    // Count pure green pixels (blue, green, red, 0): the background shows between the drawing.
    int green = 0;
    // at32 reads a pixel's blue, green, red and zero bytes as one little-endian value, so pure
    // green is 0x0000FF00.
    for (std::size_t i = 54; i + 4 <= bytes.size(); i += 4)
        if (at32(bytes, i) == 0x0000FF00u) ++green;
    // More than a quarter of the 52000 pixels must show the background.
    EXPECT_GT(green, 260 * 200 / 4);
}

// The PDF keeps the characters with their fonts embedded; the SVG draws them as outlines, so
// that any viewer shows it as the PDF looks.
TEST_F(Export, PdfHoldsRealTextSvgHoldsOutlinesAndBothParse) {
    ASSERT_EQ(run({kSample, path("v.pdf")}), 0);
    const std::string text = output("pdftotext " + path("v.pdf") + " -");
    EXPECT_NE(text.find("Hest"), std::string::npos) << text;
    // pdfinfo must report one page. Any "yes" in pdffonts' table is taken as an embedded font.
    EXPECT_NE(output("pdfinfo " + path("v.pdf")).find("Pages:           1\n"), std::string::npos);
    EXPECT_NE(output("pdffonts " + path("v.pdf")).find("yes"), std::string::npos)
        << "fonts embedded";
    ASSERT_EQ(run({kSample, path("v.svg")}), 0);
    const std::string svg = readFile(path("v.svg"));
    // No <text> element may appear, since glyphs are drawn as outlines, and the title is the input
    // file's name.
    EXPECT_EQ(svg.find("<text"), std::string::npos);
    EXPECT_NE(svg.find("<title>sample13x10.kzt</title>"), std::string::npos);
    // python3 exits 0 only if minidom parses the file as well-formed XML.
    EXPECT_EQ(std::system(("python3 -c \"import xml.dom.minidom,sys; "
                           "xml.dom.minidom.parse(sys.argv[1])\" " +
                           path("v.svg"))
                              .c_str()),
              0);
}

}  // namespace
}  // namespace batch
