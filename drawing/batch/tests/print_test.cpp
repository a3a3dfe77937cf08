/*
 * Checks --print, which writes a crossword to a one-page PDF. The pdfinfo tool is run on each file
 * to check its page count and page size. The paper size and orientation come from the options. A
 * file that cannot be written exits 1 with one "Print Error" message. Arguments the command does
 * not take exit 2.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "drawing/batch/tests/batchcommandtest.h"
#include "platform/testsupport/tempfolder.h"

namespace batch {
namespace {

const std::string kSample = std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt";

// What pdfinfo says of a PDF file.
std::string pdfInfo(const std::string& path) {
    std::string text;
    // The path is quoted for the shell, and pdfinfo's errors go into the same text. If the pipe
    // cannot open, the text stays empty and the checks below fail.
    if (std::FILE* pipe = ::popen(("pdfinfo '" + path + "' 2>&1").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

class Print : public BatchCommandTest {
protected:
    static void SetUpTestSuite() { keepToolkitRunning(); }
    // Prepends --print, so cases list only the input, the output and options.
    static std::optional<int> run(std::vector<std::string> args) {
        args.insert(args.begin(), "--print");
        return runProgram(args);
    }
};

// One page on the paper and in the orientation asked; 1 when the file cannot be written,
// 2 for arguments it does not take.
TEST_F(Print, PrintsOnePageAsThePrintCommandDoes) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* pageSize;  // as pdfinfo tells it
    };
    const Case cases[] = {
        {"a4.pdf", {}, "595 x 842 pts (A4)"},
        {"a3.pdf", {"--paper", "A3", "--landscape"}, "1191 x 842 pts (A3)"},
        {"letter.pdf", {"--paper", "Letter"}, "612 x 792 pts (letter)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{kSample, path(c.name)};
        args.insert(args.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(run(args), kExitOk);
        const std::string info = pdfInfo(path(c.name));
        // The spacing matches pdfinfo's layout exactly. One page is required.
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        EXPECT_NE(info.find(c.pageSize), std::string::npos) << info;
    }
    EXPECT_TRUE(recorder_.shown.empty());

    EXPECT_EQ(run({kSample, "/nonexistent-folder/x.pdf"}), 1);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].caption, "Print Error");
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{kSample, path("x.pdf"), "--paper", "B5"},
                                               {kSample, path("x.png")},
                                               {kSample},
                                               {kSample, path("x.pdf"), "--colour"}})
        EXPECT_EQ(run(bad), 2);
}

}  // namespace
}  // namespace batch
