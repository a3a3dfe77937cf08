/*
 * Tests of runBatchCommand driven as a command line: each test builds argv with the program name
 * first, runs a batch command and checks its exit code, its captured standard output and the files
 * it writes. The fixture gives each test a fresh temporary folder, removed afterwards, and records
 * platform messages instead of showing them, so refusals can be counted. Inputs come from the
 * source tree's examples and thesaurus test data.
 */
#include "drawing/shell/batch/batch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

const std::string kExamples = std::string(TRELMO_SOURCE_DIR) + "/examples";

// The whole file as bytes; a file that cannot be opened gives an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Batch : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at once apart.
        dir_ = fs::temp_directory_path() / ("batch_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Takes `args` by value so the char* pointers into its strings stay valid during the call;
    // nullopt means no batch command took the words.
    std::optional<int> run(std::vector<std::string> args) {
        args.insert(args.begin(), "Trelmo");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return runBatchCommand(static_cast<int>(argv.size()), argv.data());
    }

    fs::path dir_;
    platform::MessageRecorder recorder_;
    // Declared after recorder_, so it is built after it and destroyed before it.
    platform::ScopedMessageService scoped_{recorder_};
};

TEST_F(Batch, SaveWritesWhatWasLoadedOrSaysWhyNot) {
    const std::string out = (dir_ / "out.kzt").string();
    const std::string notCrossword = (dir_ / "words.txt").string();
    std::ofstream(notCrossword) << "hello world\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
    };
    const Case cases[] = {
        {"example", {"--save", kExamples + "/sample13x10.kzt", out}, kExitOk},
        {"missing input", {"--save", (dir_ / "none.kzt").string(), out}, kExitRefused},
        {"header refused", {"--save", notCrossword, out}, kExitRefused},
        {"output folder missing",
         {"--save", kExamples + "/plaingrid.txt", (dir_ / "x" / "y").string()},
         kExitRefused},
        {"missing argument", {"--save", out}, kExitUsage},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.args), c.exitCode) << c.name;
    // Only the "example" case writes `out`, and saving a loaded .kzt must give back the same
    // bytes.
    EXPECT_EQ(readFile(out), readFile(kExamples + "/sample13x10.kzt"));
    // Missing input, refused header and missing output folder each show a message; the usage error
    // only prints to standard error.
    EXPECT_EQ(recorder_.shown.size(), 3u) << "one message per refusal";
}

TEST_F(Batch, ImportedThesaurusGivesItsSynonymsBackInUtf8) {
    const std::string base = (dir_ / "xwords.dat").string();
    const std::string thesaurus =
        std::string(TRELMO_SOURCE_DIR) + "/drawing/words/tests/thesauri/utf8.dat";
    ::testing::internal::CaptureStdout();
    // The import prints its counts on standard output; two words and two synonyms of the data are
    // skipped.
    EXPECT_EQ(run({"--import-thesaurus", thesaurus, base}), kExitOk);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "3 words, 7 synonyms imported; skipped 2 words, 2 synonyms\n");

    ::testing::internal::CaptureStdout();
    // Synonyms come back one per line, in upper case, as UTF-8 bytes.
    EXPECT_EQ(run({"--synonyms", "Hund", base}), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "K\xC3\x98TER\nVOVSE\nCANINE\nFORF\xC3\x98LGE\n");
    EXPECT_EQ(run({"--synonyms", "gr\xC3\xB8n", base}), 0);
    // A word the base gives nothing for exits 1; a base that does not exist exits 2, and the
    // lookup does not create it.
    EXPECT_EQ(run({"--synonyms", "kat", base}), 1);
    EXPECT_EQ(run({"--synonyms", "kat", (dir_ / "none.dat").string()}), 2);
    EXPECT_FALSE(fs::exists(dir_ / "none.dat"));
    EXPECT_EQ(run({"--import-thesaurus", (dir_ / "none.dat").string(), base}), kExitRefused);
    EXPECT_EQ(run({"--synonyms"}), kExitUsage);
}

TEST_F(Batch, WordsListsAcrossRunsThenDownRuns) {
    testing::internal::CaptureStdout();
    // Each line holds direction, running number, column,row of the first square (from 1), then the
    // word: H in row 1, column 2 gives "across 0 2,1 H".
    EXPECT_EQ(run({"--words", kExamples + "/plaingrid.txt"}), kExitOk);
    const std::string out = testing::internal::GetCapturedStdout();
    // Grid rows: #H#K#Å# / HEST#L+ / #N#Ø#RE / +BLE#G# / #KAT#ÅS, '+' being Ø.
    EXPECT_EQ(out.substr(0, out.find("across 3")),
              "across 0 2,1 H\nacross 1 4,1 K\nacross 2 6,1 \xC5\n");
    EXPECT_NE(out.find("\nacross 8 1,4 \xD8"
                       "BLE\n"),
              std::string::npos);
    EXPECT_NE(out.find("\ndown 0 1,2 H\ndown 1 1,4 \xD8\ndown 2 2,1 HENBK\n"), std::string::npos);
    EXPECT_TRUE(out.ends_with("\ndown 8 7,5 S\n"));
    // Every across line comes before the first down line.
    EXPECT_LT(out.rfind("across"), out.find("down"));

    EXPECT_EQ(run({"--words", (dir_ / "none.kzt").string()}), kExitRefused);
}

TEST_F(Batch, OtherArgumentsStartTheWindows) {
    // nullopt tells the caller to start the windows instead.
    EXPECT_EQ(run({}), std::nullopt);
    EXPECT_EQ(run({"crossword.kzt"}), std::nullopt);
}

}  // namespace
}  // namespace shell
