#include "platform/fileio.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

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
        EXPECT_EQ(error.rfind("cannot open " + at(name.c_str()), 0), 0u) << name << ": " << error;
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

// With no room for a temporary file beside it (here a name so long that the temporary one
// cannot be longer; also a folder we may not write, for users other than root), a writable
// file is overwritten in place; a new file still cannot be made.
TEST_F(FileIo, WithoutATemporaryFileAWritableFileIsWrittenInPlace) {
    const std::string longName = at(std::string(250, 'k').c_str());
    std::ofstream(longName) << "a much longer old content";
    struct stat before {};
    ASSERT_EQ(::stat(longName.c_str(), &before), 0);
    std::string error;
    ASSERT_TRUE(writeFileAtomically(longName, "short", &error)) << error;
    EXPECT_EQ(readWholeFile(longName), "short");
    struct stat after {};
    ASSERT_EQ(::stat(longName.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);

    const std::string missingLong = at(std::string(251, 'm').c_str());
    EXPECT_FALSE(writeFileAtomically(missingLong, "x", &error));
    EXPECT_EQ(error.rfind("cannot create", 0), 0u) << error;

    if (::geteuid() != 0) {
        std::filesystem::create_directory(at("locked"));
        std::ofstream(at("locked/f")) << "old";
        ASSERT_EQ(::chmod(at("locked").c_str(), 0555), 0);
        EXPECT_TRUE(writeFileAtomically(at("locked/f"), "new"));
        EXPECT_EQ(readWholeFile(at("locked/f")), "new");
        ::chmod(at("locked").c_str(), 0755);
    }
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
