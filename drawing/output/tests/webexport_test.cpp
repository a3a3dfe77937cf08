/*
 * Tests writeWebFiles, which writes a letter file and a clue file under a base name, a down list
 * at a path of its own, and an applet tag file, all from a grid. Each test gets a fresh fixture: a
 * 3 × 2 grid with one clue square and one letter square, a temporary folder, and a message
 * recorder installed for the test's life, so every shown message can be checked. Expected file
 * contents come from makeWebTexts and makeAppletTag, so these tests pin where each text goes and
 * how failures are told, not the texts themselves.
 */
#include "drawing/output/webexport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "drawing/output/webtexts.h"
#include "platform/messages.h"
#include "platform/testsupport/filesizelimit.h"
#include "platform/testsupport/tempfolder.h"

namespace output {
namespace {

namespace fs = std::filesystem;

// Reads in binary, so "\r\n" line ends and zero bytes compare byte for byte.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class WebExport : public ::testing::Test {
protected:
    void SetUp() override {
        // Only these two squares are set; the other four keep whatever a new grid holds.
        grid_.at(1, 1).MakeClue("OVER|_UNDER");
        grid_.at(2, 2).MakeLetter('W');
    }

    // The writer appends ".los", ".led" and "_applet_tag.htm" to this base, as the first test's
    // file names show; the down list is passed as its own full path.
    std::string base() const { return (dir_ / "web").string(); }
    fs::path downList() const { return dir_ / "kryds.tmp"; }
    bool write() { return writeWebFiles(grid_, base(), downList().string()); }

    // Members are built in declaration order, so temp_ must come before dir_, which is read from
    // it, and recorder_ before scoped_, which installs it.
    platform::testing::TempFolder temp_{"webexport-test"};
    const fs::path dir_ = temp_.fsPath();
    document::Samling grid_{3, 2};
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

TEST_F(WebExport, WritesTheFourFilesBesideTheBaseName) {
    ASSERT_TRUE(write());
    const WebTexts texts = makeWebTexts(grid_);
    EXPECT_EQ(readFile(dir_ / "web.los"), texts.letterFile);
    EXPECT_EQ(readFile(dir_ / "web.led"), texts.clueFile());
    EXPECT_EQ(readFile(downList()), texts.downList);
    EXPECT_EQ(readFile(dir_ / "web_applet_tag.htm"), makeAppletTag("web", 3, 2));
    EXPECT_TRUE(recorder_.shown.empty());
}

// The old file is longer than the new text, so an exact match also proves that no old tail is left
// behind the new content.
TEST_F(WebExport, ExistingFilesAreReplacedWhateverTheirLetterCase) {
    std::ofstream(dir_ / "WEB.LOS") << "an older and longer letter file than the new one\r\n";
    ASSERT_TRUE(write());
    EXPECT_EQ(readFile(dir_ / "WEB.LOS"), makeWebTexts(grid_).letterFile);
    EXPECT_FALSE(fs::exists(dir_ / "web.los"));
}

// A folder standing where a file is to be made stops the export at that file.
TEST_F(WebExport, FileThatCannotBeCreatedStopsWithItsName) {
    struct Case {
        const char* blocked;
        bool lettersComplete;
        bool cluesComplete;
        bool tagWritten;
    };
    // In the first three cases the blocked file is one of the letter, clue and down-list files,
    // which are made in that order. Files made before it are left empty, which shows they are all
    // created before any is written. Only a blocked tag comes after the first two files are
    // complete.
    const Case cases[] = {
        {"web.los", false, false, false},
        {"web.led", false, false, false},
        {"kryds.tmp", false, false, false},
        {"web_applet_tag.htm", true, true, false},
    };
    const WebTexts texts = makeWebTexts(grid_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked);
        // Each case starts from an empty folder, so files from the previous case cannot pass its
        // checks.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / c.blocked);
        recorder_.shown.clear();

        EXPECT_FALSE(write());
        ASSERT_EQ(recorder_.shown.size(), 1u);
        const std::string blockedPath = (dir_ / c.blocked).string();
        EXPECT_EQ(recorder_.shown[0].text,
                  "Cannot open " + blockedPath + "\nA folder has this name: " + blockedPath);
        EXPECT_EQ(recorder_.shown[0].caption, "Error - Cannot open");

        const std::string blocked = c.blocked;
        const bool lettersMade = blocked != "web.los";
        // The clue file exists only if neither it nor the letter file, which comes first, is the
        // blocked name.
        const bool cluesMade = lettersMade && blocked != "web.led";
        if (lettersMade) {
            EXPECT_EQ(readFile(dir_ / "web.los"), c.lettersComplete ? texts.letterFile : "");
        } else {
            EXPECT_FALSE(fs::exists(dir_ / "web.led")) << "nothing made after the letter file";
        }
        if (cluesMade) {
            EXPECT_EQ(readFile(dir_ / "web.led"), c.cluesComplete ? texts.clueFile() : "");
        }
        // The file must be regular, so the folder that stands under this name in the last case
        // does not count as written.
        EXPECT_EQ(fs::exists(dir_ / "web_applet_tag.htm") &&
                      fs::is_regular_file(dir_ / "web_applet_tag.htm"),
                  c.tagWritten);
    }
}

// The export stops at the folder named web.led, yet web.los has already been emptied, so an
// existing file is truncated when it is created, not when it is written.
TEST_F(WebExport, CreatingEmptiesWhatStoodThereBefore) {
    std::ofstream(dir_ / "web.los") << "old letters";
    fs::create_directories(dir_ / "web.led");
    EXPECT_FALSE(write());
    EXPECT_EQ(readFile(dir_ / "web.los"), "");
}

// A FIFO blocks an ordinary open for writing until a reader comes, so this test only ends if the
// writer refuses it first. The last check shows the pipe is left in place, not replaced.
TEST_F(WebExport, NamedPipeIsRefusedWithoutWaiting) {
    const fs::path pipe = dir_ / "web.led";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    EXPECT_FALSE(write());
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text,
              "Cannot open " + pipe.string() + "\nNot an ordinary file: " + pipe.string());
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

// A write that fails (here the size limit, as on a full disk) says why, after its name.
TEST_F(WebExport, FailedWriteSaysWhy) {
    bool written;
    {
        // The limit lives only in this block, so the checks below run without it.
        const platform::testing::FileSizeLimit limit(1);
        written = write();
    }
    EXPECT_FALSE(written);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    // Both the failing file and the reason name the down list, and the caption is plain "Error",
    // unlike the "Error - Cannot open" of a failed open.
    EXPECT_EQ(recorder_.shown[0].text,
              "Cannot write " + downList().string() +
                  "\nThe file would be larger than this disk or the size limit allows: " +
                  downList().string());
    EXPECT_EQ(recorder_.shown[0].caption, "Error");
}

}  // namespace
}  // namespace output
