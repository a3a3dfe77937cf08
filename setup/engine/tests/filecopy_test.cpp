/*
 * Tests the file operations the installer is built on. copyFile goes through a temporary
 * "<target>.setup-part" file and writes CRLF lines to UninstallLog: the temporary name first, then
 * the target. It can report progress in pieces and can keep an existing target. copyFolder copies
 * one level of plain files and reports the paths of a refused copy through its two out-parameters.
 * sameSize compares files in whole 128-byte records, and makePath returns only the folders it
 * actually created.
 */
#include "setup/engine/filecopy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "platform/testsupport/tempfolder.h"

namespace engine {
namespace {
using namespace platform::testing;

// Masking with 07777 keeps the permission, setuid/setgid and sticky bits and drops the file-type
// bits. If stat fails, the zero-initialised struct yields 0.
mode_t modeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The source is 0555 and the existing target 0444, and the result is 0755. The execute bits carry
// over, owner write is added and the read-only target is replaced rather than refused.
TEST(CopyFile, ReplacesTargetKeepsExecutableBitDropsReadOnlyAndLogs) {
    TempFolder dir;
    writeFile(dir / "medium/prog", "new program");
    ::chmod((dir / "medium/prog").c_str(), 0555);
    writeFile(dir / "target/prog", "old");
    ::chmod((dir / "target/prog").c_str(), 0444);
    UninstallLog log;
    ASSERT_TRUE(log.open(dir / "UnInst.inf"));

    EXPECT_EQ(copyFile(dir / "medium/prog", dir / "target/prog", &log), CopyOutcome::Copied);
    log.close();

    EXPECT_EQ(readFile(dir / "target/prog"), "new program");
    EXPECT_EQ(modeOf(dir / "target/prog"), 0755u);
    EXPECT_EQ(readFile(dir / "UnInst.inf"),
              dir / "target/prog.setup-part" + "\r\n" + dir / "target/prog" + "\r\n")
        << "the temporary copy before it is made, the target once it is there";
    // The temporary copy is gone after a successful copy, though its name stays in the log.
    EXPECT_FALSE(exists(dir / "target/prog.setup-part"));
}

// Three failures are checked: the target folder is missing (copyFile does not create folders), the
// source is missing, and the target folder is write-protected. None of them may leave a log line
// or a file.
TEST(CopyFile, RefusedCopyIsReportedLeavesNoTraceAndIsNotLogged) {
    TempFolder dir;
    writeFile(dir / "medium/a.dll", "library");
    UninstallLog log;
    log.open(dir / "UnInst.inf");

    EXPECT_EQ(copyFile(dir / "medium/a.dll", dir / "missing-folder/a.dll", &log),
              CopyOutcome::Failed);
    EXPECT_EQ(copyFile(dir / "medium/none.dll", dir / "a.dll", &log), CopyOutcome::Failed);
    writeFile(dir / "locked/a.dll", "old");
    ::chmod((dir / "locked").c_str(), 0555);
    // Root ignores the folder's 0555 mode, so the locked-folder case only proves anything for
    // other users.
    if (::geteuid() != 0) {
        EXPECT_EQ(copyFile(dir / "medium/a.dll", dir / "locked/a.dll", &log), CopyOutcome::Failed);
        EXPECT_EQ(readFile(dir / "locked/a.dll"), "old");
    }
    log.close();
    EXPECT_EQ(readFile(dir / "UnInst.inf"), "");
    EXPECT_FALSE(exists(dir / "a.dll"));
}

// A large file is reported piece by piece as it is written, the pieces adding up to its size.
TEST(CopyFile, ReportsTheBytesOfEachPieceWritten) {
    TempFolder dir;
    // 300000 bytes is large enough that the callback must fire more than once.
    const std::string content(300000, 'k');
    writeFile(dir / "big", content);
    std::vector<std::uint64_t> pieces;
    ASSERT_EQ(copyFile(dir / "big", dir / "copy", nullptr, false,
                       [&](std::uint64_t bytes) { pieces.push_back(bytes); }),
              CopyOutcome::Copied);
    EXPECT_GT(pieces.size(), 1u);
    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), std::uint64_t{0}), content.size());
    EXPECT_EQ(readFile(dir / "copy"), content);
    // Both files together count exactly 600000 bytes, so no .setup-part file was left beside the
    // copy.
    EXPECT_EQ(folderFileBytes(dir.path()), 2 * content.size());
}

TEST(CopyFile, FailIfExistsKeepsThePresentFile) {
    TempFolder dir;
    writeFile(dir / "techncln.ttf", "medium font");
    writeFile(dir / "fonts/techncln.ttf", "user's font");
    // With failIfExists set, an existing target is left untouched and reported as KeptExisting; a
    // target that is absent is still copied.
    EXPECT_EQ(copyFile(dir / "techncln.ttf", dir / "fonts/techncln.ttf", nullptr, true),
              CopyOutcome::KeptExisting);
    EXPECT_EQ(readFile(dir / "fonts/techncln.ttf"), "user's font");
    EXPECT_EQ(copyFile(dir / "techncln.ttf", dir / "fonts/new.ttf", nullptr, true),
              CopyOutcome::Copied);
}

TEST(CopyFolder, CopiesPlainFilesOnlyIntoANewFolder) {
    TempFolder dir;
    writeFile(dir / "Bmps/A/one.bmp", "1");
    writeFile(dir / "Bmps/A/.hidden", "h");
    writeFile(dir / "Bmps/A/sub/deep.bmp", "d");
    UninstallLog log;
    log.open(dir / "UnInst.inf");
    std::string source, target;

    // Only plain files at the top level are copied, dot files included; the subfolder is skipped.
    EXPECT_TRUE(copyFolder(dir / "Bmps/A", dir / "out/Bmps/A", &log, source, target));
    log.close();

    EXPECT_EQ(readFile(dir / "out/Bmps/A/one.bmp"), "1");
    EXPECT_TRUE(exists(dir / "out/Bmps/A/.hidden"));
    EXPECT_FALSE(exists(dir / "out/Bmps/A/sub"));
    // Files are logged in name order (".hidden" before "one.bmp"), each as its temporary name
    // followed by its target. The folders copyFolder creates are not in the log.
    EXPECT_EQ(UninstallLog::read(dir / "UnInst.inf"),
              (std::vector<std::string>{
                  dir / "out/Bmps/A/.hidden.setup-part", dir / "out/Bmps/A/.hidden",
                  dir / "out/Bmps/A/one.bmp.setup-part", dir / "out/Bmps/A/one.bmp"}));
}

TEST(CopyFolder, MissingFolderCopiesNothingButARefusedCopyNamesItsPaths) {
    TempFolder dir;
    std::string source, target;
    // A source folder that does not exist counts as success with nothing copied.
    EXPECT_TRUE(copyFolder(dir / "nothing", dir / "out", nullptr, source, target));

    writeFile(dir / "Walk/w.vej", "w");
    writeFile(dir / "blocked", "a file where the folder should be");
    // A plain file where the target folder should be makes the copy fail. source and target then
    // hold the paths of the file copy that failed.
    EXPECT_FALSE(copyFolder(dir / "Walk", dir / "blocked", nullptr, source, target));
    EXPECT_EQ(source, dir / "Walk/w.vej");
    EXPECT_EQ(target, dir / "blocked/w.vej");
}

// Sizes are compared as size/128. 128 and 255 both give 1 record, so they match. 127 gives 0
// against 128's 1, so they differ. 4096 gives 32 against 5000's 39.
TEST(SameSize, ComparesWholeRecordsOf128Bytes) {
    struct Case {
        const char* name;
        size_t a, b;
        bool same;
    } cases[] = {
        {"equal", 300, 300, true},
        {"same record count, 127 bytes apart", 128, 255, true},
        {"one byte across a record boundary", 127, 128, false},
        {"both shorter than a record", 0, 127, true},
        {"word list changed by the user", 4096, 5000, false},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        writeFile(dir / "a", std::string(c.a, 'x'));
        writeFile(dir / "b", std::string(c.b, 'y'));
        EXPECT_EQ(sameSize(dir / "a", dir / "b"), c.same) << c.name;
    }
    // A file that cannot be opened compares as the same size, in either argument position.
    EXPECT_TRUE(sameSize(dir / "a", dir / "missing")) << "a file that cannot be opened";
    EXPECT_TRUE(sameSize(dir / "missing", dir / "a"));
}

TEST(MakePath, NamesOnlyTheFoldersItCreated) {
    TempFolder dir;
    writeFile(dir / "there/file", "");
    // The doubled slash is collapsed and each created folder is returned with a trailing slash,
    // parent first; the existing "there" is not listed.
    EXPECT_EQ(makePath(dir / "there/new//deeper/"),
              (std::vector<std::string>{dir / "there/new/", dir / "there/new/deeper/"}));
    EXPECT_TRUE(exists(dir / "there/new/deeper"));
    EXPECT_EQ(makePath(dir / "there/new/deeper"), std::vector<std::string>{});
    // A file in the way gives an empty list rather than a partial one.
    EXPECT_EQ(makePath(dir / "there/file/below"), std::vector<std::string>{})
        << "a file is in the way";
}

// open appends to an existing log instead of truncating it, and each appended line ends in CRLF.
TEST(UninstallLog, AppendsToAnExistingLogWithCrLf) {
    TempFolder dir;
    writeFile(dir / "UnInst.inf", "/first\r\n");
    UninstallLog log;
    ASSERT_TRUE(log.open(dir / "UnInst.inf"));
    log.append("/second");
    log.close();
    EXPECT_EQ(readFile(dir / "UnInst.inf"), "/first\r\n/second\r\n");
    // open returns false when the folder is missing; append afterwards does nothing and does not
    // fail.
    EXPECT_FALSE(log.open(dir / "no/such/folder/UnInst.inf"));
    log.append("/ignored");  // no log: the installation goes on
}

}  // namespace
}  // namespace engine
