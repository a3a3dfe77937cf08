#include "drawing/output/writecrosswordimage.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "drawing/output/tests/testapplication.h"
#include "platform/messages.h"

namespace output {
namespace {

class WriteCrosswordImageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { makeTestApplication<QGuiApplication>(); }
    WriteCrosswordImageTest() : view_(render::newCrosswordView(settings_)) {
        exportSettings_.width = 130;
        exportSettings_.height = 100;
    }
    WriteResult write(const std::string& path, bool clipboard = true) {
        ImageExportOptions options;
        options.useClipboard = clipboard;
        return WriteCrosswordImage(view_, 600, settings_, exportSettings_, path, options);
    }
    render::DrawSettings settings_;
    render::CrosswordView view_;
    ExportSettings exportSettings_;
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

TEST_F(WriteCrosswordImageTest, AFileThatCannotBeOpenedIsToldAndTheClipboardHoldsThePicture) {
    for (const int mode : {kBlackAndWhite, kColours}) {
        recorder_.shown.clear();
        QGuiApplication::clipboard()->clear();
        exportSettings_.colourMode = mode;
        EXPECT_EQ(write("/nonexistent-folder/cross.tif"), WriteResult::Failed);
        ASSERT_EQ(recorder_.shown.size(), 1u);
        EXPECT_EQ(recorder_.shown[0].text, "Error on save - but the picture is on the clipboard");
        EXPECT_EQ(recorder_.shown[0].caption, "/nonexistent-folder/cross.tif");
        const QImage onClipboard = QGuiApplication::clipboard()->image();
        EXPECT_EQ(onClipboard.size(), QSize(130, 100)) << mode;
    }
    EXPECT_EQ(view_.margin, 10) << "the window's margin is put back";
}

TEST_F(WriteCrosswordImageTest, TheCrosswordFillsTheImageWithIndependentScales) {
    // Half the proportional height: the grid's frame still reaches the bottom rows.
    exportSettings_.colourMode = kColours;
    exportSettings_.format = ImageFormat::Bmp;
    exportSettings_.background = {0, 0, 255};
    exportSettings_.height = 50;
    const std::string path = ::testing::TempDir() + "/stretch.bmp";
    ASSERT_EQ(write(path, false), WriteResult::Written);
    const QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(130, 50));
    const auto isBlue = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0x0000FF; };
    EXPECT_FALSE(isBlue(0, 49)) << "the frame reaches the bottom-left corner";
    EXPECT_FALSE(isBlue(129, 0)) << "and the top-right one";
    int blue = 0, yellow = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 130; ++x) {
            blue += isBlue(x, y);
            yellow += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
        }
    EXPECT_GT(blue, 130 * 50 / 2) << "the background shows inside the empty squares";
    EXPECT_EQ(yellow, 0) << "no cursor square in an exported image";
    std::remove(path.c_str());
}

TEST_F(WriteCrosswordImageTest, ABitmapBeyondTheLimitIsRefusedWithTheCreationMessage) {
    exportSettings_.width = 100000;
    exportSettings_.height = 100000;
    EXPECT_EQ(write(::testing::TempDir() + "/big.tif"), WriteResult::Refused);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].caption, "Creation error");
    EXPECT_EQ(recorder_.shown[0].text.rfind(
                  "Could Not Create Bitmap\nProbably insufficient memory \nBye", 0),
              0u);
}

}  // namespace
}  // namespace output
