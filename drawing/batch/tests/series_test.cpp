#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drawing/batch/tests/batchcommandtest.h"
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
        std::ofstream(dir_ / "kr002.kzt") << "not a crossword";
        fs::copy_file(kSample, dir_ / "kr003.kzt");
    }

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
    EXPECT_EQ(run({path("kr+++.kzt"), path("i++.tif"), "--from", "5", "--to", "5"}), 2);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text, output::kSeriesRangeRefused);
    recorder_.answers = {platform::Answer::No};
    EXPECT_EQ(run({path("kr001.kzt"), path("i++.tif"), "--from", "1", "--to", "3"}), 2);
    EXPECT_EQ(recorder_.shown.back().caption, output::kSeriesRangeWithoutPlaceCaption);
    EXPECT_EQ(run({path("kr+++.kzt"), "ab", "--from", "1", "--to", "2"}), 2);
    EXPECT_EQ(recorder_.shown.back().text, output::kSeriesNoOutputPath);
    EXPECT_EQ(run({path("kr+++.kzt"), path("i++.png")}), 2);
    EXPECT_EQ(run({path("kr+++.kzt"), path("i++.tif"), "--to", "1000"}), 2);
    EXPECT_EQ(run({"ab", path("i++.tif")}), 2);
    EXPECT_FALSE(fs::exists(dir_ / "i01.tif"));
}

// What the command says on standard error: a range that keeps no file is not "no file", and a
// refused number names its option and range.
TEST_F(Series, SaysWhyNothingWasWritten) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run({path("kr+++.kzt"), path("n++.tif"), "--from", "3"}), 0);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("3 file(s) match " + path("kr+++.kzt") + ", none numbered 3 to 0"),
              std::string::npos)
        << said;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run({path("xx+++.kzt"), path("n++.tif"), "--from", "1", "--to", "3"}), 0);
    said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no file matches"), std::string::npos) << said;
    ::testing::internal::CaptureStderr();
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

}  // namespace
}  // namespace batch
