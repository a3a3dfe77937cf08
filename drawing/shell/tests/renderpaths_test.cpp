// The window and the command line paint the same crossword alike: a crossword window grabbed
// from the screen and the picture of --render for the same client height and settings file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/batch/batch.h"
#include "drawing/render/qt/fontsubstitutes.h"
#include "drawing/render/settingsfile.h"
#include "drawing/shell/tests/scripteddialogs.h"
#include "drawing/shell/trelmowindow.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/testsupport/tempfolder.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

const std::string kExample = std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt";

// Runs the test in a folder of its own, whose ./Trelmo.ini both paths read.
class RenderPaths : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override { fs::current_path(previous_); }

    // The example in a new crossword window with the program's settings from ./Trelmo.ini.
    QImage windowPicture(int& clientHeight) {
        render::DrawSettings settings;
        std::string pictureDir;
        platform::Profile profile;
        profile.load(render::settingsPath("."));
        render::readSettings(profile, settings, pictureDir);
        testing::ScriptedDialogs dialogs;
        render::FontDescription lastClueFont;
        const output::PrintDepth printDepth;
        TTrelmoWindow window(WindowServices{settings, lastClueFont, printDepth, dialogs, {}});
        window.resize(900, 640);
        window.show();
        EXPECT_TRUE(window.Load(kExample, "."));
        QApplication::processEvents();
        clientHeight = window.viewport()->height();
        return window.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QImage renderPicture(int clientHeight, std::vector<std::string> options = {}) {
        const std::string out = (dir_ / "out.png").string();
        std::vector<std::string> args = {"Trelmo", "--render",        kExample,
                                         out,      "--client-height", std::to_string(clientHeight)};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        EXPECT_EQ(batch::runBatchCommand(static_cast<int>(argv.size()), argv.data()),
                  batch::kExitOk);
        return QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32);
    }

    platform::testing::TempFolder temp_{"renderpaths"};
    const fs::path dir_ = temp_.fsPath();
    fs::path previous_;
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

// The picture and the same rectangle of the window, pixel for pixel.
void expectSamePixels(const QImage& window, const QImage& rendered) {
    ASSERT_FALSE(rendered.isNull());
    ASSERT_GE(window.width(), rendered.width());
    ASSERT_GE(window.height(), rendered.height());
    int differing = 0;
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            if (window.pixel(x, y) != rendered.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(RenderPaths, WindowAndRenderPaintTheExampleAlike) {
    struct Case {
        const char* name;
        const char* settings;  // ./Trelmo.ini, or nullptr for none
    };
    const Case cases[] = {
        {"defaults", nullptr},
        {"settings file", "[Opsat]\r\nZoom=950\r\nSqeeze=80\r\nLosning=0\r\nStregtyk=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir_ / "Trelmo.ini");
        if (c.settings) {
            ASSERT_TRUE(
                platform::Profile::fromText(c.settings).save((dir_ / "Trelmo.ini").string()));
        }
        int clientHeight = 0;
        const QImage window = windowPicture(clientHeight);
        expectSamePixels(window, renderPicture(clientHeight));
    }
}

TEST_F(RenderPaths, OptionsOverrideTheSettingsFile) {
    ASSERT_TRUE(platform::Profile::fromText("[Opsat]\r\nZoom=1000\r\nSqeeze=100\r\nLosning=1\r\n")
                    .save((dir_ / "Trelmo.ini").string()));
    int clientHeight = 0;
    const QImage window = windowPicture(clientHeight);
    // The file's zoom 100 % in a 600-high window gives squares of 50: 13 x 50 + 2 + 21 wide.
    EXPECT_EQ(renderPicture(600).width(), 673);
    EXPECT_EQ(renderPicture(600, {"--zoom", "0.5", "--squeeze", "0.8"}).width(), 13 * 20 + 23);
    const QImage withLetters = renderPicture(clientHeight);
    expectSamePixels(window, withLetters);
    EXPECT_NE(renderPicture(clientHeight, {"--no-solution"}), withLetters);
}

}  // namespace
}  // namespace shell

int main(int argc, char** argv) {
    // Headless unless told otherwise (test discovery runs without the test environment).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    render::installFontSubstitutes();  // as the application object does
    return RUN_ALL_TESTS();
}
