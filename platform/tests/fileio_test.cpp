#include "platform/fileio.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/testsupport/filesizelimit.h"
#include "platform/testsupport/tempfolder.h"

namespace platform {
namespace {

class FileIo : public ::testing::Test {
protected:
    std::string at(const char* name) const { return dir_ + "/" + name; }

    platform::testing::TempFolder temp_{"fileio-test"};
    const std::string dir_ = temp_.dir();
};

TEST_F(FileIo, ReadsRegularFilesWhole) {
    const std::string bytes("a\0b\r\n\xE6", 6);
    std::ofstream(at("f.bin"), std::ios::binary) << bytes;
    EXPECT_EQ(readWholeFile(at("f.bin")), bytes);
    std::ofstream(at("empty"), std::ios::binary).flush();
    EXPECT_EQ(readWholeFile(at("empty")), "");
}

// Only regular files are read: a folder misleads and a pipe without a writer would block.
TEST_F(FileIo, RefusesWhatIsNoRegularFileWithAReason) {
    std::filesystem::create_directory(at("folder"));
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
    for (const char* name : {"missing", "folder", "pipe"}) {
        std::string error;
        EXPECT_EQ(readWholeFile(at(name), &error), std::nullopt) << name;
        EXPECT_NE(error.find(at(name)), std::string::npos) << name << ": " << error;
    }
}

// What stands at the target and is no plain file we may write stays exactly as it was: a
// device (a copy of /dev/null), a named pipe, a folder, a read-only file.
TEST_F(FileIo, ReplacingRefusesSpecialAndReadOnlyTargetsUntouched) {
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0666), 0);
    std::filesystem::create_directory(at("folder"));
    std::ofstream(at("readonly")) << "keep";
    ASSERT_EQ(::chmod(at("readonly").c_str(), 0444), 0);
    std::vector<std::string> targets = {"pipe", "folder", "readonly"};
    // Making a device needs privileges the test may not have.
    if (::mknod(at("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) targets.push_back("null");
    for (const std::string& name : targets) {
        struct stat before {};
        ASSERT_EQ(::stat(at(name.c_str()).c_str(), &before), 0);
        std::string error;
        EXPECT_FALSE(writeFileAtomically(at(name.c_str()), "new", &error)) << name;
        EXPECT_TRUE(error.ends_with(": " + at(name.c_str()))) << name << ": " << error;
        struct stat after {};
        ASSERT_EQ(::stat(at(name.c_str()).c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << name;
        EXPECT_EQ(after.st_ino, before.st_ino) << name;
    }
    EXPECT_EQ(readWholeFile(at("readonly")), "keep");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              static_cast<long>(targets.size()))
        << "no temporary file left behind";
}

TEST_F(FileIo, ReplacedFileKeepsItsPermissionsAndGroup) {
    std::ofstream(at("f")) << "old";
    ASSERT_EQ(::chmod(at("f").c_str(), 0640), 0);
    // Another group than the one a new file would get, where we may give one.
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    gid_t group = ::getegid();
    for (int i = 0; i < count; ++i)
        if (groups[i] != ::getegid()) group = groups[i];
    if (::geteuid() == 0) group = 4321;
    ASSERT_EQ(::chown(at("f").c_str(), static_cast<uid_t>(-1), group), 0);

    ASSERT_TRUE(writeFileAtomically(at("f"), "new"));
    struct stat st {};
    ASSERT_EQ(::stat(at("f").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(readWholeFile(at("f")), "new");
}

// The temporary name does not grow with the target's: the longest name a folder takes is
// written (new or replaced) as any other, replaced whole and not written over.
TEST_F(FileIo, LongestNamesAreReplacedWhole) {
    const std::string longest = at(std::string(255, 'k').c_str());
    std::string reason;
    ASSERT_EQ(replaceFile(longest, "first", &reason), WriteError::None) << reason;
    struct stat before {};
    ASSERT_EQ(::stat(longest.c_str(), &before), 0);
    ASSERT_EQ(replaceFile(longest, "second", &reason), WriteError::None) << reason;
    EXPECT_EQ(readWholeFile(longest), "second");
    struct stat after {};
    ASSERT_EQ(::stat(longest.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "written over in place";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              1);
}

// Runs `work` as a user other than root (nobody), in a child process when we are root, so
// that permissions count; its text comes back.
std::string asOrdinaryUser(const std::function<std::string()>& work) {
    if (::geteuid() != 0) return work();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string text = ::setgid(65534) == 0 && ::setuid(65534) == 0 ? work() : "no setuid";
        (void)!::write(pipeEnds[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return text;
}

// A file we may write in a folder we may not: no temporary file can be made beside it, and it
// is never written over in place (a failure on the way would leave a fragment): the write is
// refused with the reason, and the file keeps its bytes.
TEST_F(FileIo, AFolderWithoutRoomForATemporaryFileRefusesAndKeepsTheOldFile) {
    std::filesystem::create_directory(at("locked"));
    std::ofstream(at("locked/f")) << "a much longer old content";
    ASSERT_EQ(::chmod(at("locked/f").c_str(), 0666), 0);
    ASSERT_EQ(::chmod(at("locked").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);  // for the other user
    const std::string said = asOrdinaryUser([&] {
        std::string reason;
        const WriteError error = replaceFile(at("locked/f"), "new", &reason);
        return (error == WriteError::CannotCreate ? "refused: " : "written: ") + reason;
    });
    EXPECT_EQ(said, "refused: No permission to make a file in the folder: " + at("locked/"));
    EXPECT_EQ(readWholeFile(at("locked/f")), "a much longer old content");
}

// Every failure says why in words a user can act on, with the file (or folder) it concerns.
TEST_F(FileIo, FailedWritesSayWhy) {
    std::filesystem::create_directory(at("folder"));
    std::ofstream(at("readonly")) << "keep";
    ASSERT_EQ(::chmod(at("readonly").c_str(), 0444), 0);
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0666), 0);
    std::ofstream(at("old")) << "old";
    struct Case {
        const char* name;
        std::string path;
        std::string expected;
    };
    const std::string tooLong = at(std::string(256, 'n').c_str());
    const Case cases[] = {
        {"missing folder", at("none/x"), "The folder does not exist: " + at("none/")},
        {"a folder", at("folder"), "A folder has this name: " + at("folder")},
        {"read-only file", at("readonly"), "The file is read-only: " + at("readonly")},
        {"named pipe", at("pipe"), "Not an ordinary file: " + at("pipe")},
        {"name too long", tooLong, "The file name is too long: " + tooLong},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_NE(replaceFile(c.path, "new", &reason), WriteError::None) << c.name;
        EXPECT_EQ(reason, c.expected) << c.name;
    }
    std::string reason;
    {
        const testing::FileSizeLimit limit(16);
        EXPECT_EQ(replaceFile(at("old"), std::string(64, 'x'), &reason), WriteError::CannotWrite);
    }
    EXPECT_EQ(reason,
              "The file would be larger than this disk or the size limit allows: " + at("old"));
    // A streamed write keeps the cause of its first failed write, though the stream buffers.
    {
        ReplacingFile file(at("old"));
        const testing::FileSizeLimit limit(16);
        std::fputs(std::string(64 * 1024, 'x').c_str(), file.stream());
        EXPECT_EQ(file.commit(&reason), WriteError::CannotWrite);
    }
    EXPECT_EQ(reason,
              "The file would be larger than this disk or the size limit allows: " + at("old"));
    EXPECT_EQ(readWholeFile(at("old")), "old");
}

// Callers choose their message by the failed step, so each step must be told apart; the old
// file stays whole in every case.
TEST_F(FileIo, ReplaceNamesTheStepThatFailed) {
    std::string reason;
    EXPECT_EQ(replaceFile(at("no-folder/x"), "new", &reason), WriteError::CannotCreate);
    EXPECT_NE(reason.find(at("no-folder")), std::string::npos) << reason;

    std::filesystem::create_directory(at("folder"));
    EXPECT_EQ(replaceFile(at("folder"), "new"), WriteError::CannotOpen);
    EXPECT_TRUE(std::filesystem::is_directory(at("folder")));

    std::ofstream(at("old"), std::ios::binary) << "old";
    WriteError tooLong;
    {
        const testing::FileSizeLimit limit(16);
        tooLong = replaceFile(at("old"), std::string(64, 'x'));
    }
    EXPECT_EQ(tooLong, WriteError::CannotWrite);
    EXPECT_EQ(readWholeFile(at("old")), "old");

    EXPECT_EQ(replaceFile(at("old"), "new"), WriteError::None);
    EXPECT_EQ(readWholeFile(at("old")), "new");
    // Only the two files remain: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              2);
}

// A streamed write: nothing of it is seen at the path until commit, and a failed one leaves
// the old file whole and no temporary file.
TEST_F(FileIo, ReplacingFileShowsOnlyACompleteFile) {
    std::ofstream(at("old"), std::ios::binary) << "old";
    {
        ReplacingFile file(at("old"));
        ASSERT_EQ(file.opened(), WriteError::None);
        std::fputs("half", file.stream());
        EXPECT_EQ(readWholeFile(at("old")), "old");
    }  // not committed: dropped
    EXPECT_EQ(readWholeFile(at("old")), "old");
    {
        ReplacingFile file(at("old"));
        std::string big(64 * 1024, 'x');
        const testing::FileSizeLimit limit(4096);
        std::fwrite(big.data(), 1, big.size(), file.stream());
        EXPECT_EQ(file.commit(), WriteError::CannotWrite);
    }
    EXPECT_EQ(readWholeFile(at("old")), "old");
    {
        ReplacingFile file(at("old"));
        std::fputs("new", file.stream());
        EXPECT_EQ(file.commit(), WriteError::None);
    }
    EXPECT_EQ(readWholeFile(at("old")), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(ReplacingFile(at("missing-folder/x")).opened(), WriteError::CannotCreate);
}

// The process id of a process that has ended.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// The next write into a folder removes the temporary files of writers that were killed, in
// today's form and the older one beside the same target (a killed uninstaller's registry
// store); those of running writers, of writers that still hold their file (another process
// namespace) and other files stay.
TEST_F(FileIo, AWriteRemovesTheTemporaryFilesOfKilledWriters) {
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getppid());
    const pid_t zombie = ::fork();  // killed, not yet waited for
    if (zombie == 0) ::_exit(0);
    siginfo_t ended{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(zombie), &ended, WEXITED | WNOWAIT), 0);
    const std::vector<std::string> gone = {
        ".crossword-" + dead + "-0.tmp", ".crossword-" + std::to_string(zombie) + "-2.tmp",
        ".crossword-" + dead + "-17.tmp", ".registry.reg.tmp" + dead + ".3"};
    const std::vector<std::string> kept = {
        ".crossword-" + alive + "-0.tmp",
        ".crossword-" + dead + "-9.tmp",  // held, below
        ".registry.reg.tmp" + alive + ".0", ".other.reg.tmp" + dead + ".0",
        ".crossword-" + dead + "-1.tmp~",   ".crossword-notes.tmp",
        "crossword-" + dead + "-0.tmp"};
    for (const auto& name : gone) std::ofstream(at(name.c_str())) << "part";
    for (const auto& name : kept) std::ofstream(at(name.c_str())) << "part";
    const int held = ::open(at(kept[1].c_str()).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(writeFileAtomically(at("registry.reg"), "new"));
    ::close(held);
    ::waitpid(zombie, nullptr, 0);
    for (const auto& name : gone) EXPECT_FALSE(pathExists(at(name.c_str()))) << name;
    for (const auto& name : kept) EXPECT_TRUE(pathExists(at(name.c_str()))) << name;
}

// A write that the process is asked to stop in the middle of (SIGTERM, Ctrl+C, a closed
// terminal) leaves no temporary file: the process still ends by the signal, and the old file
// is whole.
TEST_F(FileIo, AStoppedWriteLeavesNoTemporaryFile) {
    std::ofstream(at("old")) << "old";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ReplacingFile file(at("old"));
            (void)!file.write(std::string(100000, 'x'));
            (void)!::write(ready[1], "w", 1);
            for (;;) ::pause();
        }
        char byte;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                                std::filesystem::directory_iterator()),
                  2)
            << "the write is under way";
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                                std::filesystem::directory_iterator()),
                  1);
        EXPECT_EQ(readWholeFile(at("old")), "old");
    }
}

// A file a reader made and holds open gets the bytes itself (a rename would hand the reader's
// name to another file and leave it reading the empty one); a write that fails leaves no part.
TEST_F(FileIo, WriteIntoFileReachesTheReaderThatHoldsIt) {
    const int reader = ::open(at("held.png").c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(reader, 0);
    std::string reason;
    ASSERT_TRUE(writeIntoFile(at("held.png"), "picture", &reason)) << reason;
    char buffer[16] = {};
    EXPECT_EQ(::pread(reader, buffer, sizeof buffer, 0), 7);
    EXPECT_EQ(std::string(buffer), "picture");
    ASSERT_TRUE(writeIntoFile(at("held.png"), "pic"));
    EXPECT_EQ(readWholeFile(at("held.png")), "pic");
    ::close(reader);

    ASSERT_TRUE(writeIntoFile(at("new.png"), "made here"));
    EXPECT_EQ(readWholeFile(at("new.png")), "made here");
    {
        const testing::FileSizeLimit limit(16);
        EXPECT_FALSE(writeIntoFile(at("held.png"), std::string(64, 'x'), &reason));
        EXPECT_FALSE(writeIntoFile(at("other.png"), std::string(64, 'x')));
    }
    EXPECT_EQ(reason, "The file would be larger than this disk or the size limit allows: " +
                          at("held.png"));
    EXPECT_EQ(readWholeFile(at("held.png")), "") << "no part of a picture";
    EXPECT_FALSE(pathExists(at("other.png")));
    std::filesystem::create_directory(at("folder.png"));
    EXPECT_FALSE(writeIntoFile(at("folder.png"), "x", &reason));
    EXPECT_EQ(reason, "A folder has this name: " + at("folder.png"));
}

TEST_F(FileIo, PathExistsForFilesAndFoldersOnly) {
    std::ofstream(at("f"), std::ios::binary) << "x";
    EXPECT_TRUE(pathExists(at("f")));
    EXPECT_TRUE(pathExists(dir_));
    EXPECT_FALSE(pathExists(at("missing")));
    EXPECT_FALSE(pathExists(at("f/below-a-file")));
}

TEST_F(FileIo, PrivateFolderIsOursAndClosedToOthers) {
    auto mode = [](const std::string& path) {
        struct stat st {};
        ::lstat(path.c_str(), &st);
        return st.st_mode & 07777;
    };
    std::string error;
    ASSERT_TRUE(makePrivateFolder(at("a/b/run"), &error)) << error;
    EXPECT_EQ(mode(at("a/b/run")), 0700u);
    // An existing folder others may enter is narrowed.
    ::mkdir(at("open").c_str(), 0755);
    ::chmod(at("open").c_str(), 0777);
    EXPECT_FALSE(isPrivateFolder(at("open"), &error));
    EXPECT_NE(error.find("others may enter"), std::string::npos) << error;
    EXPECT_EQ(mode(at("open")), 0777u) << "only checked";
    EXPECT_TRUE(makePrivateFolder(at("open")));
    EXPECT_EQ(mode(at("open")), 0700u);
    EXPECT_TRUE(isPrivateFolder(at("open")));

    // A link to a folder (maybe someone else's) and a plain file are refused.
    std::filesystem::create_directory_symlink(at("open"), at("link"));
    EXPECT_FALSE(makePrivateFolder(at("link"), &error));
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
    EXPECT_FALSE(isPrivateFolder(at("link")));
    std::ofstream(at("file")) << "x";
    EXPECT_FALSE(makePrivateFolder(at("file")));

    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    ::mkdir(at("theirs").c_str(), 0700);
    ASSERT_EQ(::chown(at("theirs").c_str(), 65534, 65534), 0);
    EXPECT_FALSE(makePrivateFolder(at("theirs"), &error));
    EXPECT_NE(error.find("another user"), std::string::npos) << error;
    EXPECT_FALSE(isPrivateFolder(at("theirs")));
}

}  // namespace
}  // namespace platform
