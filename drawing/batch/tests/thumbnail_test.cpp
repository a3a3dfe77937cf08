#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/batch/tests/batchcommandtest.h"
#include "platform/testsupport/filesizelimit.h"

namespace batch {
namespace {

const std::string kSample = std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt";

class Thumbnail : public BatchCommandTest {
protected:
    static void SetUpTestSuite() { keepToolkitRunning(); }
    static std::optional<int> run(std::vector<std::string> args) {
        args.insert(args.begin(), "--thumbnail");
        return runProgram(args);
    }
};

// The larger side is the size asked, the other keeps the grid's proportions as the window
// paints them (without its margin, which does not grow with the grid); grid lines show.
TEST_F(Thumbnail, FitsTheLargerSideToTheSizeAndKeepsProportions) {
    ASSERT_EQ(runProgram({"--render", kSample, path("full.png")}), kExitOk);
    const QImage full(QString::fromStdString(path("full.png")));
    ASSERT_FALSE(full.isNull());
    const int margin = 2 * 10;  // a new window's margin, both sides
    const double ratio = double(full.width() - margin) / (full.height() - margin);
    for (int side : {16, 100, 256, 1024}) {
        SCOPED_TRACE(side);
        const std::string out = path(("t" + std::to_string(side) + ".png").c_str());
        ASSERT_EQ(run({kSample, out, std::to_string(side)}), kExitOk);
        const QImage image(QString::fromStdString(out));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(std::max(image.width(), image.height()), side);
        const int other = std::min(image.width(), image.height());
        const double expected = side * std::min(ratio, 1 / ratio);
        EXPECT_NEAR(other, expected, 0.03 * side + 1);
        if (side >= 100) {
            bool dark = false;
            for (int y = 0; y < image.height() && !dark; ++y)
                for (int x = 0; x < image.width() && !dark; ++x)
                    dark = qGray(image.pixel(x, y)) < 64;
            EXPECT_TRUE(dark) << "no grid lines painted";
        }
    }
    EXPECT_TRUE(recorder_.shown.empty());
}

// Refused input and words exit 2 and write nothing; an unwritable target exits 1 and a folder
// standing at its name stays.
TEST_F(Thumbnail, ExitCodesForRefusedInputAndFailedWrites) {
    const std::string out = path("t.png");
    const std::string damaged = path("damaged.kzt");
    std::ofstream(damaged) << "not a crossword";
    const std::vector<std::vector<std::string>> refused{
        {damaged, out, "128"},          {path("missing.kzt"), out, "128"},
        {kSample, out, "15"},           {kSample, out, "1025"},
        {kSample, out, "12x"},          {kSample, out},
        {kSample, out, "128", "extra"},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args.size() > 2 ? args[0] + " " + args[2] : args[0]);
        EXPECT_EQ(run(args), kExitRefused);
        EXPECT_FALSE(std::filesystem::exists(out));
    }

    EXPECT_EQ(run({kSample, path("no-folder/t.png"), "64"}), 1);
    std::filesystem::create_directory(path("a-folder.png"));
    EXPECT_EQ(run({kSample, path("a-folder.png"), "64"}), 1);
    EXPECT_TRUE(std::filesystem::is_directory(path("a-folder.png")));
}

// As a file manager runs it: the output file made and held open by the caller, who reads it
// through its own descriptor once the command has ended. A write that fails leaves no part of
// a picture there.
TEST_F(Thumbnail, WritesIntoTheFileTheCallerHoldsOpen) {
    const std::string out = path("held.png");
    const int held = ::open(out.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(held, 0);
    const auto heldBytes = [held] {
        std::string bytes;
        char buffer[4096];
        for (ssize_t n; (n = ::pread(held, buffer, sizeof buffer, bytes.size())) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(n));
        return bytes;
    };
    ASSERT_EQ(run({kSample, out, "128"}), kExitOk);
    const std::string png = heldBytes();
    QImage image;
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                   static_cast<int>(png.size()), "PNG"))
        << png.size() << " bytes read through the held file";
    EXPECT_EQ(std::max(image.width(), image.height()), 128);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing but the output";

    int failed;
    {
        const platform::testing::FileSizeLimit limit(64);
        failed = *run({kSample, out, "256"});
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(heldBytes(), "");
    ASSERT_FALSE(recorder_.shown.empty());
    EXPECT_EQ(recorder_.shown.back().text,
              "The file would be larger than this disk or the size limit allows: " + out);
    ::close(held);
}

}  // namespace
}  // namespace batch
