#include "platform/fileio.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

class FileIo : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/fileio-test-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string at(const char* name) const { return dir_ + "/" + name; }

    std::string dir_;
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

// Callers choose their message by the failed step, so each step must be told apart; the old
// file stays whole in every case.
TEST_F(FileIo, ReplaceNamesTheStepThatFailed) {
    std::string reason;
    EXPECT_EQ(replaceFile(at("no-folder/x"), "new", &reason), WriteError::CannotCreate);
    EXPECT_NE(reason.find(at("no-folder")), std::string::npos) << reason;

    std::filesystem::create_directory(at("folder"));
    EXPECT_EQ(replaceFile(at("folder"), "new"), WriteError::CannotReplace);
    EXPECT_TRUE(std::filesystem::is_directory(at("folder")));

    std::ofstream(at("old"), std::ios::binary) << "old";
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const WriteError tooLong = replaceFile(at("old"), std::string(64, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(tooLong, WriteError::CannotWrite);
    EXPECT_EQ(readWholeFile(at("old")), "old");

    EXPECT_EQ(replaceFile(at("old"), "new"), WriteError::None);
    EXPECT_EQ(readWholeFile(at("old")), "new");
    // Only the two files remain: no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_),
                            std::filesystem::directory_iterator()),
              2);
}

TEST_F(FileIo, PathExistsForFilesAndFoldersOnly) {
    std::ofstream(at("f"), std::ios::binary) << "x";
    EXPECT_TRUE(pathExists(at("f")));
    EXPECT_TRUE(pathExists(dir_));
    EXPECT_FALSE(pathExists(at("missing")));
    EXPECT_FALSE(pathExists(at("f/below-a-file")));
}

}  // namespace
}  // namespace platform
