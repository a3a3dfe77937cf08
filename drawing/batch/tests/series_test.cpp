/*
 * Checks --series, which exports numbered crosswords to numbered images. A run of '+' in the input
 * pattern stands for the digits of a file number, and a run in the output pattern gives the digits
 * of each image's name. Each test starts with kr001.kzt and kr003.kzt copied from the sample and
 * kr002.kzt holding no crossword. The exit code is 1 when some matched file fails to load, 0 when
 * nothing goes wrong (even if nothing is written), and 2 for refused arguments. The images must
 * equal those of single --export runs byte for byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing/batch/tests/batchcommandtest.h"
#include "drawing/document/kztfile.h"
#include "drawing/output/seriestexts.h"

namespace batch {
namespace {

namespace fs = std::filesystem;

const fs::path kSample = fs::path(TRELMO_SOURCE_DIR) / "examples/sample13x10.kzt";

// kr001.kzt, kr002.kzt (not a crossword) and kr003.kzt in a folder of their own.
class Series : public BatchCommandTest {
protected:
    static void SetUpTestSuite() { keepToolkitRunning(); }
    void SetUp() override {
        BatchCommandTest::SetUp();
        fs::copy_file(kSample, dir_ / "kr001.kzt");
        // kr002.kzt is not a crossword, so any range that includes 2 fails to load one file.
        std::ofstream(dir_ / "kr002.kzt") << "not a crossword";
        fs::copy_file(kSample, dir_ / "kr003.kzt");
    }

    // Prepends --series and turns an empty result into -1.
    static int run(std::vector<std::string> args) {
        args.insert(args.begin(), "--series");
        return runProgram(args).value_or(-1);
    }
};

TEST_F(Series, WritesEveryLoadableFileAndSaysSomeFailed) {
    EXPECT_EQ(
        run({path("kr+++.kzt"), path("img++++.tif"), "--from", "1", "--to", "3", "--width", "200"}),
        1);
    EXPECT_TRUE(fs::exists(dir_ / "img0001.tif"));
    EXPECT_FALSE(fs::exists(dir_ / "img0002.tif")) << "the unloadable file gets no image";
    EXPECT_TRUE(fs::exists(dir_ / "img0003.tif"));
    // Both images come from the same sample at the same width, so their sizes match.
    EXPECT_EQ(fs::file_size(dir_ / "img0001.tif"), fs::file_size(dir_ / "img0003.tif"));

    EXPECT_EQ(
        run({path("kr+++.kzt"), path("b++.bmp"), "--from", "2", "--to", "3", "--width", "100"}), 1);
    // No range with a number place: only a file numbered 0, and there is none.
    EXPECT_EQ(run({path("kr+++.kzt"), path("z++.bmp")}), 0);
    EXPECT_FALSE(fs::exists(dir_ / "z01.bmp"));
    EXPECT_EQ(
        run({path("kr+++.kzt"), path("c++.bmp"), "--from", "3", "--to", "9", "--width", "100"}), 0);
    EXPECT_TRUE(fs::exists(dir_ / "c03.bmp"));
    EXPECT_FALSE(fs::exists(dir_ / "c01.bmp"));
}

TEST_F(Series, RefusedRangesPatternsAndOptions) {
    // A range from 5 to 5 is refused, with the one range message.
    EXPECT_EQ(run({path("kr+++.kzt"), path("i++.tif"), "--from", "5", "--to", "5"}), 2);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text, output::kSeriesRangeRefused);
    // The input has no number place but a range is given. The command asks, and the recorded No
    // answer refuses it.
    recorder_.answers = {platform::Answer::No};
    EXPECT_EQ(run({path("kr001.kzt"), path("i++.tif"), "--from", "1", "--to", "3"}), 2);
    EXPECT_EQ(recorder_.shown.back().caption, output::kSeriesRangeWithoutPlaceCaption);
    // "ab" has no folder part and is refused as an output path.
    EXPECT_EQ(run({path("kr+++.kzt"), "ab", "--from", "1", "--to", "2"}), 2);
    EXPECT_EQ(recorder_.shown.back().text, output::kSeriesNoOutputPath);
    // The cases are: a .png output, a --to above 999, and an input pattern without a number place
    // and without a range.
    EXPECT_EQ(run({path("kr+++.kzt"), path("i++.png")}), 2);
    EXPECT_EQ(run({path("kr+++.kzt"), path("i++.tif"), "--to", "1000"}), 2);
    EXPECT_EQ(run({"ab", path("i++.tif")}), 2);
    EXPECT_FALSE(fs::exists(dir_ / "i01.tif"));
}

// What the command says on standard error: a range that keeps no file is not "no file", and a
// refused number names its option and range.
TEST_F(Series, SaysWhyNothingWasWritten) {
    ::testing::internal::CaptureStderr();
    // Without --to the upper end is 0, so the range 3–0 keeps none of the three matches. That is
    // exit 0, not a refusal.
    EXPECT_EQ(run({path("kr+++.kzt"), path("n++.tif"), "--from", "3"}), 0);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("3 file(s) match " + path("kr+++.kzt") + ", none numbered 3 to 0"),
              std::string::npos)
        << said;
    ::testing::internal::CaptureStderr();
    // A pattern that matches no file also exits 0 and says so.
    EXPECT_EQ(run({path("xx+++.kzt"), path("n++.tif"), "--from", "1", "--to", "3"}), 0);
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no file matches"), std::string::npos) << said;
    ::testing::internal::CaptureStderr();
    // Three refusals are captured together. Each message names its option and, for numbers, the
    // allowed range and the value given.
    EXPECT_EQ(run({path("kr+++.kzt"), path("n++.tif"), "--to", "1000"}), 2);
    EXPECT_EQ(run({path("kr+++.kzt"), path("n++.tif"), "--dpi", "10000"}), 2);
    EXPECT_EQ(run({path("kr+++.kzt"), path("n++.tif"), "--width", "wide"}), 2);
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("--to: the value has to be in between 0 and 999, not 1000"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("--dpi: the value has to be in between 10 and 9999, not 10000"),
              std::string::npos);
    EXPECT_NE(said.find("--width: 'wide' is not a whole number"), std::string::npos);
}

// A series made on every core writes each crossword as its own export does, byte for byte, in
// colour and in black and white: crosswords of different sizes and clues (a mix-up of the
// crossword an image is made from shows), more of them than there are threads.
TEST_F(Series, ImagesEqualTheSingleExportsOfTheSameFiles) {
    for (int n = 4; n <= 9; ++n) {
        // Crosswords k4 to k9 are sized (n+4)×(n+2). A square becomes a clue where (c·n+r) is
        // divisible by 3; for n=4, c=1, r=2 gives 6. The clue text alternates with n's parity, so
        // neighbouring files differ.
        document::Crossword doc(n + 4, n + 2);
        for (int c = 1; c <= n + 4; ++c)
            for (int r = 1; r <= n + 2; ++r)
                if ((c * n + r) % 3 == 0)
                    doc.grid.at(c, r) =
                        document::KPoint(n % 2 ? "Frugt|^|by" : "Stor|Farve", 20, 0, 100, 0);
        ASSERT_EQ(document::Save(doc, path(("k" + std::to_string(n) + ".kzt").c_str())),
                  document::SaveResult::Saved);
    }
    const auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // An empty string means black and white. `*colour` tells the two passes apart.
    for (const char* colour : {"--colour", ""}) {
        std::vector<std::string> series = {
            path("k+.kzt"), path("s+.tif"), "--from",   "4",  "--to", "9",
            "--width",      "301",          "--height", "207"};
        if (*colour) series.push_back(colour);
        ASSERT_EQ(run(series), 0);
        for (int n = 4; n <= 9; ++n) {
            const std::string name = std::to_string(n);
            // Each file is exported alone at the same size and colour, to e-named files for
            // comparison.
            std::vector<std::string> single = {"--export",
                                               path(("k" + name + ".kzt").c_str()),
                                               path(("e" + name + ".tif").c_str()),
                                               "--width",
                                               "301",
                                               "--height",
                                               "207"};
            if (*colour) single.push_back(colour);
            ASSERT_EQ(runProgram(single), 0);
            const std::string image = bytes(dir_ / ("s" + name + ".tif"));
            // More than 1000 bytes, so an empty or truncated image cannot pass as equal.
            EXPECT_GT(image.size(), 1000u);
            EXPECT_EQ(image, bytes(dir_ / ("e" + name + ".tif"))) << "crossword " << n << colour;
        }
    }
    EXPECT_TRUE(recorder_.shown.empty());
}

}  // namespace
}  // namespace batch
