#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/batch/tests/batchcommandtest.h"
#include "drawing/document/kztfile.h"
#include "drawing/document/squarerecord.h"

namespace batch {
namespace {

class Fit : public BatchCommandTest {
protected:
    static void SetUpTestSuite() { keepToolkitRunning(); }

    std::string write(const document::Crossword& doc, const char* name) const {
        const std::string file = path(name);
        std::ofstream(file, std::ios::binary) << document::saveToString(doc);
        return file;
    }
    // An empty optional from runProgram becomes -1, which matches no expected exit code.
    static int quietly(std::vector<std::string> words) {
        testing::internal::CaptureStdout();
        const std::optional<int> exit = runProgram(std::move(words));
        testing::internal::GetCapturedStdout();
        return exit.value_or(-1);
    }
    // These bytes must appear in the output file for every fitting square, proving it was written
    // unchanged.
    static std::string record(const document::KPoint& square) {
        std::string out;
        document::WriteSquare(out, square);
        return out;
    }
};

// Clue squares that run out of theirs (too wide, too many lines, both), squares that fit (one
// with markup), a letter square; fitted at a window's size and at two export sizes.
TEST_F(Fit, FittedCrosswordPassesTheCheckAndKeepsTheFittingSquares) {
    document::Crossword doc(3, 2);
    doc.grid.at(1, 1).MakeClue("AB|CD");
    doc.grid.at(2, 1).MakeLetter('X');
    doc.grid.at(3, 1).MakeClue("THISCLUEISFARTOOLONG|B|C");
    doc.grid.at(1, 2).MakeClue("ONE|TWO|THREE|FOUR|FIVE|SIX");
    // A clue that fits and holds markup, which must survive the fit untouched.
    doc.grid.at(2, 2).MakeClue("_AB");
    doc.grid.at(3, 2).MakeClue("CROSSWORD|PUZZLES|ACROSS|DOWN");
    const std::string in = write(doc, "in.kzt");
    const std::string out = path("out.kzt");

    const std::vector<std::vector<std::string>> sizes = {
        {}, {"--width-mm", "90"}, {"--width", "4000"}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::PrintToString(size));
        std::vector<std::string> check{"--check", in};
        check.insert(check.end(), size.begin(), size.end());
        // The original must fail the check at each size, otherwise --fit would have nothing to do.
        ASSERT_EQ(quietly(check), 1) << "the fixture overflows";
        std::vector<std::string> fit{"--fit", in, out};
        fit.insert(fit.end(), size.begin(), size.end());
        EXPECT_EQ(quietly(fit), kExitOk);
        // The same check arguments, pointed at the fitted file, must now pass.
        check[1] = out;
        EXPECT_EQ(quietly(check), kExitOk);

        document::Crossword fitted;
        ASSERT_EQ(document::Load(fitted, out), document::LoadResult::Loaded);
        const std::string bytes = readFile(out);
        // Squares (1,1), (2,1) and (2,2) already fit. They must load equal to the originals and
        // appear in the file as the same record bytes.
        for (const auto& [column, row] : {std::pair{1, 1}, {2, 1}, {2, 2}}) {
            EXPECT_EQ(fitted.grid.at(column, row), doc.grid.at(column, row)) << column << row;
            EXPECT_NE(bytes.find(record(doc.grid.at(column, row))), std::string::npos);
        }
        // Squares (3,1), (1,2) and (3,2) overflow. Their text must stay the same while the square
        // as a whole differs, so the fit changes how the text is set, not the words.
        for (const auto& [column, row] : {std::pair{3, 1}, {1, 2}, {3, 2}}) {
            EXPECT_EQ(fitted.grid.at(column, row).textView(), doc.grid.at(column, row).textView());
            EXPECT_NE(fitted.grid.at(column, row), doc.grid.at(column, row)) << column << row;
        }
    }
    EXPECT_TRUE(recorder_.shown.empty());
}

TEST_F(Fit, ASquareThatCannotFitIsNamedAndSavedAsItWas) {
    document::Crossword doc(2, 1);
    // Eighty W's in one line are too long at any size, so square (1,1) cannot be fitted.
    const std::string tooLong(80, 'W');
    doc.grid.at(1, 1).MakeClue("AB|" + tooLong);
    doc.grid.at(2, 1).MakeClue("THISCLUEISFARTOOLONG|B|C");
    const std::string in = write(doc, "in.kzt");
    const std::string out = path("out.kzt");
    // Exit 1 still writes the output, with the unfittable square kept and the other one fitted.
    EXPECT_EQ(quietly({"--fit", in, out}), 1);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].caption, "Fit clue text");
    // The message starts with the square's column and row and the line number of the text that
    // does not fit.
    EXPECT_EQ(recorder_.shown[0].text.rfind("1,1: Line 2 \"WWWW", 0), 0u)
        << recorder_.shown[0].text;

    document::Crossword saved;
    ASSERT_EQ(document::Load(saved, out), document::LoadResult::Loaded);
    EXPECT_EQ(saved.grid.at(1, 1), doc.grid.at(1, 1));
    EXPECT_NE(saved.grid.at(2, 1), doc.grid.at(2, 1)) << "the other square is fitted";
}

TEST_F(Fit, RefusedInputsAndArgumentsExitTwoAndWriteNothing) {
    const std::string notCrossword = path("words.txt");
    std::ofstream(notCrossword) << "hello world\n";
    const std::string out = path("out.kzt");
    // The cases are: not a crossword, a missing input, no output path, both width options
    // together, and a width that is not a number.
    const std::vector<std::vector<std::string>> cases = {
        {"--fit", notCrossword, out},
        {"--fit", path("none.kzt"), out},
        {"--fit", notCrossword},
        {"--fit", notCrossword, out, "--width", "4000", "--width-mm", "90"},
        {"--fit", notCrossword, out, "--width", "x"},
    };
    for (const auto& words : cases)
        EXPECT_EQ(quietly(words), kExitRefused) << ::testing::PrintToString(words);
    EXPECT_FALSE(std::filesystem::exists(out));
    // An output in a folder that does not exist is refused before any work.
    EXPECT_EQ(quietly({"--fit", TRELMO_SOURCE_DIR "/examples/sample13x10.kzt",
                       path("none") + "/out.kzt"}),
              kExitRefused);
}

}  // namespace
}  // namespace batch
