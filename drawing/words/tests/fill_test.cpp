#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <vector>

#include "drawing/document/samling.h"
#include "drawing/words/fillproblem.h"
#include "drawing/words/fillsolver.h"
#include "drawing/words/patternindex.h"
#include "drawing/words/tests/fillgrids.h"

namespace words {
namespace {

using testing::gridFromPicture;

std::string runText(const FillProblem& problem, const FillProblem::Run& run) {
    return problem.place(run) + " " + std::to_string(run.number) + " " + problem.pattern(run);
}

std::vector<std::string> runTexts(const FillProblem& problem) {
    std::vector<std::string> texts;
    for (const FillProblem::Run& run : problem.runs()) texts.push_back(runText(problem, run));
    return texts;
}

// The grid's runs of two or more letters, read off the grid alone.
std::vector<std::string> gridWords(const document::Samling& grid) {
    std::vector<std::string> words;
    for (int y = 1; y <= grid.height(); ++y)
        for (int x = 1; x <= grid.width(); ++x) {
            if (document::breaksRun(grid.at(x, y))) continue;
            if (x == 1 || document::breaksRun(grid.at(x - 1, y)))
                words.push_back(grid.WordAcross(x, y));
            if (y == 1 || document::breaksRun(grid.at(x, y - 1)))
                words.push_back(grid.WordDown(x, y));
        }
    std::erase_if(words, [](const std::string& w) { return w.size() < 2; });
    return words;
}

struct Filled {
    FillResult result;
    document::Samling grid;
};

Filled fill(const std::vector<std::string_view>& picture, std::vector<std::string> words,
            FillOptions options = {}) {
    document::Samling grid = gridFromPicture(picture);
    std::string error;
    const auto problem = FillProblem::read(grid, error);
    EXPECT_TRUE(problem) << error;
    const PatternIndex index = PatternIndex::build(std::move(words));
    FillResult result = fillGrid(*problem, index, options);
    if (result.outcome == FillOutcome::Filled) problem->writeInto(grid, result.letters);
    return {std::move(result), std::move(grid)};
}

// The runs are those `--words` lists once the free squares hold letters: squares with '#' or
// a space break them, a lone letter is no run, a run keeps its number among all the grid's.
TEST(FillProblem, RunsAreTheGridsListedRunsOfTwoOrMoreLetters) {
    document::Samling grid = gridFromPicture({
        "#..a.",  //
        ".#X..",  //
        "..#..",  //
    });
    grid.at(4, 3).MakeLetter('#');
    std::string error;
    const auto problem = FillProblem::read(grid, error);
    ASSERT_TRUE(problem) << error;
    EXPECT_EQ(runTexts(*problem), (std::vector<std::string>{
                                      "across 2,1 0 ??A?",
                                      "across 3,2 2 X??",
                                      "across 1,3 3 ??",
                                      "down 1,2 0 ??",
                                      "down 3,1 3 ?X",
                                      "down 4,1 4 A?",
                                      "down 5,1 5 ???",
                                  }));
    EXPECT_EQ(problem->freeSquares(), 9);
    EXPECT_EQ(problem->loneFreeSquares(), 0);
    const auto lone = FillProblem::read(gridFromPicture({".#", "#."}), error);
    EXPECT_TRUE(lone && lone->runs().empty() && lone->loneFreeSquares() == 2);
}

TEST(FillProblem, RefusesASignInARunAndNamesItsSquare) {
    std::string error;
    EXPECT_FALSE(FillProblem::read(gridFromPicture({"#.1.", "...."}), error));
    EXPECT_EQ(error, "The square 3,1 holds \"1\", which no word has");
    EXPECT_TRUE(FillProblem::read(gridFromPicture({"1#..", "#..."}), error)) << "no run";
}

const std::vector<std::string_view> kThreeByTwo = {"...", "..."};

TEST(FillGrid, FindsTheOneFillAmongDistractors) {
    const Filled f = fill(kThreeByTwo, {"cat", "ode", "co", "ad", "te", "dog", "cod", "ox", "at",
                                        "to", "toe", "ace", "de", "ea", "do", "go", "sea", "ta"});
    ASSERT_EQ(f.result.outcome, FillOutcome::Filled);
    EXPECT_EQ(gridWords(f.grid), (std::vector<std::string>{"CAT", "CO", "AD", "TE", "ODE"}));
}

TEST(FillGrid, LettersInTheGridStayAndDecideTheFill) {
    // Without the given 'd' (lower case, as typed) "ACE/TOE" would fit as well.
    const Filled f = fill({"...", ".d."}, {"cat", "ode", "co", "ad", "te", "ace", "toe", "at", "co",
                                           "ct", "eo", "ee"});
    ASSERT_EQ(f.result.outcome, FillOutcome::Filled);
    EXPECT_EQ(f.grid.WordAcross(1, 1), "CAT");
    EXPECT_EQ(f.grid.WordAcross(1, 2), "OdE");
}

TEST(FillGrid, NoFillWhenTheOnlyOneWouldRepeatAWord) {
    // AB/BA is the only square the words make, and it uses each of them twice.
    const Filled f = fill({"..", ".."}, {"ab", "ba"});
    EXPECT_EQ(f.result.outcome, FillOutcome::NoFill);
    EXPECT_EQ(f.grid.at(1, 1).Letter(), 0) << "grid unchanged";
    EXPECT_EQ(fill({"..", ".."}, {"ab", "ba", "aa", "ac", "bc"}).result.outcome,
              FillOutcome::Filled);
}

TEST(FillGrid, NoFillNamesARunNoWordFits) {
    const std::string longRow(PatternIndex::kMaxLength + 2, '.');
    struct Case {
        const char* name;
        std::vector<std::string_view> picture;
        std::string reason;
    };
    const Case cases[] = {
        {"no word of its length",
         {"....", "#..."},
         "No word of the base fits across 1,1 (????"
         ")"},
        {"given letters", {"#.q", "..."}, "No word of the base fits across 2,1 (?Q)"},
        {"a given word not in the base is kept, its crossing has none",
         {"#..", "TOD"},
         "No word of the base fits down 2,1 (?O)"},
        {"crossings only", {"..", ".."}, ""},
        {"longer than any word can be",
         {longRow},
         "No word of the base fits across 1,1 (" + std::string(longRow.size(), '?') + ")"},
    };
    for (const Case& c : cases) {
        const Filled f = fill(c.picture, {"ode", "ab", "ba", "ca", "dc", "qaz", "ted"});
        EXPECT_EQ(f.result.outcome, FillOutcome::NoFill) << c.name;
        EXPECT_EQ(f.result.reason, c.reason) << c.name;
    }
}

TEST(FillGrid, TheSameSeedGivesTheSameFill) {
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'f'; ++a)
        for (char b = 'a'; b <= 'f'; ++b)
            for (char c = 'a'; c <= 'f'; ++c) words.push_back({a, b, c});
    const std::vector<std::string_view> picture = {"...", "...", "..."};
    FillOptions options;
    options.seed = 7;
    const Filled first = fill(picture, words, options);
    const Filled again = fill(picture, words, options);
    ASSERT_EQ(first.result.outcome, FillOutcome::Filled);
    EXPECT_EQ(gridWords(first.grid), gridWords(again.grid));
    const std::vector<std::string> filled = gridWords(first.grid);
    EXPECT_EQ(std::set<std::string>(filled.begin(), filled.end()).size(), filled.size());
}

TEST(FillGrid, StopsWhenToldOrOutOfTimeAndLeavesTheGrid) {
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b) words.push_back({a, b, 'x'});
    std::atomic<bool> stop{true};
    FillOptions stopped;
    stopped.stop = &stop;
    const Filled s = fill({"...", "...", "..."}, words, stopped);
    EXPECT_EQ(s.result.outcome, FillOutcome::Stopped);
    EXPECT_EQ(s.grid.at(2, 2).Letter(), 0);

    FillOptions noTime;
    noTime.seconds = 0;
    EXPECT_EQ(fill({"...", "...", "..."}, words, noTime).result.outcome, FillOutcome::TimedOut);
}

TEST(FillGrid, ReportsProgressOnTheWay) {
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'h'; ++a)
        for (char b = 'a'; b <= 'h'; ++b)
            for (char c = 'a'; c <= 'h'; ++c)
                for (char d = 'a'; d <= 'h'; ++d) words.push_back({a, b, c, d});
    std::vector<FillProgress> seen;
    FillOptions options;
    options.progressSeconds = 0;
    options.progress = [&](const FillProgress& p) { seen.push_back(p); };
    const Filled f = fill({"....", "....", "....", "...."}, words, options);
    ASSERT_EQ(f.result.outcome, FillOutcome::Filled);
    EXPECT_EQ(f.result.progress.filledRuns, 8);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().runs, 8);
    EXPECT_LE(seen.back().filledRuns, 8);
}

}  // namespace
}  // namespace words
