/*
 * Tests reading a grid into runs and filling those runs from a pattern index. Each fill turns a
 * text picture into a grid, reads it with FillProblem::read and runs fillGrid with the given
 * options. The letters are written back only when the outcome is Filled. gridWords then reads the
 * words off the grid alone, apart from the solver. The tests check those words, the outcome and
 * the reason under seeds, stop flag, time limit, scores, exclusions and the progress callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iterator>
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
    // Rows are read top to bottom, and across comes before down at each square. So the 3x2 fill
    // gives CAT and CO from 1,1, then AD from 2,1, TE from 3,1 and ODE from 1,2.
    for (int y = 1; y <= grid.height(); ++y)
        for (int x = 1; x <= grid.width(); ++x) {
            if (document::breaksRun(grid.at(x, y))) continue;
            // A square starts a word when it lies at the edge or when its left (or upper)
            // neighbour breaks the run.
            if (x == 1 || document::breaksRun(grid.at(x - 1, y)))
                words.push_back(grid.WordAcross(x, y));
            if (y == 1 || document::breaksRun(grid.at(x, y - 1)))
                words.push_back(grid.WordDown(x, y));
        }
    // Single letters are read as words too and are dropped here.
    std::erase_if(words, [](const std::string& w) { return w.size() < 2; });
    return words;
}

struct Filled {
    FillResult result;
    document::Samling grid;
};

Filled fill(const std::vector<std::string_view>& picture, const PatternIndex& index,
            const FillOptions& options = {}) {
    document::Samling grid = gridFromPicture(picture);
    std::string error;
    const auto problem = FillProblem::read(grid, error);
    EXPECT_TRUE(problem) << error;
    FillResult result = fillGrid(*problem, index, options);
    // Letters are written only on Filled, so every other outcome leaves the grid as drawn.
    if (result.outcome == FillOutcome::Filled) problem->writeInto(grid, result.letters);
    return {std::move(result), std::move(grid)};
}

Filled fill(const std::vector<std::string_view>& picture, std::vector<std::string> words,
            const FillOptions& options = {}) {
    return fill(picture, PatternIndex::build(std::move(words)), options);
}

// A base with scores: each word with its merit.
PatternIndex scoredBase(const std::vector<std::pair<std::string, WordMerit>>& entries) {
    std::vector<std::string> words;
    std::vector<WordMerit> merits;
    // The i-th merit goes with the i-th word.
    for (const auto& [word, merit] : entries) {
        words.push_back(word);
        merits.push_back(merit);
    }
    return PatternIndex::build(std::move(words), std::move(merits));
}

// The words of a one-row grid's fill over seeds 1..n.
std::vector<std::vector<std::string>> fillsOverSeeds(const std::vector<std::string_view>& picture,
                                                     const PatternIndex& index, int n,
                                                     FillOptions options = {}) {
    std::vector<std::vector<std::string>> fills;
    for (int seed = 1; seed <= n; ++seed) {
        // options is taken by value, and each pass sets only its seed.
        options.seed = static_cast<std::uint64_t>(seed);
        const Filled f = fill(picture, index, options);
        EXPECT_EQ(f.result.outcome, FillOutcome::Filled) << "seed " << seed;
        fills.push_back(gridWords(f.grid));
    }
    return fills;
}

// The runs are those `--words` lists once the free squares hold letters: squares with '#' or
// a space break them, a lone letter is no run, a run keeps its number among all the grid's.
TEST(FillProblem, RunsAreTheGridsListedRunsOfTwoOrMoreLetters) {
    document::Samling grid = gridFromPicture({
        "#..a.",  //
        ".#X..",  //
        "..#..",  //
    });
    // MakeLetter('#') puts a # into the grid as a letter, and it breaks runs just as a # square
    // does.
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
    // There are 9 free squares: 3 in row 1, 3 in row 2, and 4 in row 3 less the one made #.
    EXPECT_EQ(problem->freeSquares(), 9);
    EXPECT_EQ(problem->loneFreeSquares(), 0);
    // Both free squares stand alone, so there are no runs and 2 lone squares.
    const auto lone = FillProblem::read(gridFromPicture({".#", "#."}), error);
    EXPECT_TRUE(lone && lone->runs().empty() && lone->loneFreeSquares() == 2);
}

TEST(FillProblem, RefusesASignInARunAndNamesItsSquare) {
    std::string error;
    // The error names the square as column,row.
    EXPECT_FALSE(FillProblem::read(gridFromPicture({"#.1.", "...."}), error));
    EXPECT_EQ(error, "The square 3,1 holds \"1\", which no word has");
    // A sign in no run is allowed: at 1,1 it has # to its right and below it.
    EXPECT_TRUE(FillProblem::read(gridFromPicture({"1#..", "#..."}), error)) << "no run";
}

const std::vector<std::string_view> kThreeByTwo = {"...", "..."};

TEST(FillGrid, FindsTheOneFillAmongDistractors) {
    const Filled f = fill(kThreeByTwo, {"cat", "ode", "co", "ad", "te", "dog", "cod", "ox", "at",
                                        "to", "toe", "ace", "de", "ea", "do", "go", "sea", "ta"});
    ASSERT_EQ(f.result.outcome, FillOutcome::Filled);
    // CAT over ODE across, with CO, AD and TE down, is the only choice of the listed words that
    // fills all five runs.
    EXPECT_EQ(gridWords(f.grid), (std::vector<std::string>{"CAT", "CO", "AD", "TE", "ODE"}));
}

TEST(FillGrid, LettersInTheGridStayAndDecideTheFill) {
    // Without the given 'd' (lower case, as typed) "ACE/TOE" would fit as well.
    const Filled f = fill({"...", ".d."}, {"cat", "ode", "co", "ad", "te", "ace", "toe", "at", "co",
                                           "ct", "eo", "ee"});
    ASSERT_EQ(f.result.outcome, FillOutcome::Filled);
    EXPECT_EQ(f.grid.WordAcross(1, 1), "CAT");
    // The given letter keeps its lower case in the filled grid.
    EXPECT_EQ(f.grid.WordAcross(1, 2), "OdE");
}

TEST(FillGrid, NoFillWhenTheOnlyOneWouldRepeatAWord) {
    // AB/BA is the only square the words make, and it uses each of them twice.
    const Filled f = fill({"..", ".."}, {"ab", "ba"});
    EXPECT_EQ(f.result.outcome, FillOutcome::NoFill);
    EXPECT_EQ(f.grid.at(1, 1).Letter(), 0) << "grid unchanged";
    // The extra words make a square with no repeat, for example AA over BC, with AB and AC down.
    EXPECT_EQ(fill({"..", ".."}, {"ab", "ba", "aa", "ac", "bc"}).result.outcome,
              FillOutcome::Filled);
}

TEST(FillGrid, NoFillNamesARunNoWordFits) {
    // The row is two longer than PatternIndex::kMaxLength, so no base word can reach its length.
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
    // The set is as large as the list, so no word is used twice.
    EXPECT_EQ(std::set<std::string>(filled.begin(), filled.end()).size(), filled.size());
}

TEST(FillGrid, StopsWhenToldOrOutOfTimeAndLeavesTheGrid) {
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b) words.push_back({a, b, 'x'});
    // The stop flag is already set when the fill starts, so it stops before writing a letter.
    std::atomic<bool> stop{true};
    FillOptions stopped;
    stopped.stop = &stop;
    const Filled s = fill({"...", "...", "..."}, words, stopped);
    EXPECT_EQ(s.result.outcome, FillOutcome::Stopped);
    EXPECT_EQ(s.grid.at(2, 2).Letter(), 0);

    FillOptions noTime;
    // Zero seconds runs out of time at once.
    noTime.seconds = 0;
    EXPECT_EQ(fill({"...", "...", "..."}, words, noTime).result.outcome, FillOutcome::TimedOut);
}

// Where the base has scores, the fill leaves out rare words, names and abbreviations unless
// asked for them, and picks the commoner of two words that fit alike.
TEST(FillGrid, PrefersCommonWordsAndLeavesOutRareOnesNamesAndAbbreviations) {
    const PatternIndex index = scoredBase({
        {"cat", {100, 0}},
        {"bat", {0, 0}},
        {"dan", {90, WordMerit::kProperName}},
        {"nba", {90, WordMerit::kAbbreviation}},
    });
    const std::vector<std::string_view> row = {"..."};
    auto used = [&](const FillOptions& options) {
        std::set<std::string> seen;
        for (const auto& words : fillsOverSeeds(row, index, 20, options))
            seen.insert(words.begin(), words.end());
        return seen;
    };
    // all admits every score, names and abbreviations. The default options admit only CAT, so they
    // leave out score 0, the proper name and the abbreviation.
    FillOptions all;
    all.minScore = 0;
    all.properNames = all.abbreviations = true;
    EXPECT_EQ(used(FillOptions{}), (std::set<std::string>{"CAT"}));
    FillOptions names = all;
    names.abbreviations = false;
    // With score 50 and names allowed, DAN (90, a name) joins CAT, while NBA stays out as an
    // abbreviation.
    names.minScore = 50;
    EXPECT_EQ(used(names), (std::set<std::string>{"CAT", "DAN"}));
    FillOptions noCat = all;
    // With the other three excluded, only BAT, scored 0, is left to fill the row.
    noCat.excluded = {"cat", "dan", "nba"};
    EXPECT_EQ(used(noCat), (std::set<std::string>{"BAT"})) << "a rare word when asked for";

    // Two words both fit; the common one comes first whatever the seed.
    const PatternIndex twoFit = scoredBase({{"cat", {100, 0}}, {"bat", {0, 0}}});
    FillOptions rareAllowed;
    rareAllowed.minScore = 0;
    // Both words are admitted, but the higher score wins on every one of the 20 seeds.
    EXPECT_EQ(used(rareAllowed), (std::set<std::string>{"CAT"}));

    FillOptions tooStrict;
    tooStrict.minScore = 101;
    // 101 is above every score, so no word is admitted and the reason names the run.
    EXPECT_EQ(fill(row, index, tooStrict).result.reason,
              "No word of the base fits across 1,1 (" + std::string(3, '?') + ")");
}

// Excluded words are never used, in any case they are written; a base without scores uses
// every other word.
TEST(FillGrid, ExcludedWordsAreNeverUsed) {
    FillOptions options;
    // Exclusion ignores case and matches whole words. R?T is no pattern, so RAT is still used, and
    // an entry that matches no word changes nothing.
    options.excluded = {"Cat", "BAT", "not a word", "R?T"};
    for (const auto& words : fillsOverSeeds(
             {"...#..."}, PatternIndex::build({"cat", "bat", "rat", "hat"}), 10, options))
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()),
                  (std::set<std::string>{"HAT", "RAT"}));
    options.excluded = {"cat", "bat", "rat"};
    // Excluding three of the four words leaves only HAT for two runs, and no word may be used
    // twice.
    EXPECT_EQ(fill({"...#..."}, {"cat", "bat", "rat", "hat"}, options).result.outcome,
              FillOutcome::NoFill);
}

// A run the maker filled in whole stays, even when the base lacks it or leaves it out; the
// same word given twice is named.
TEST(FillGrid, ARunGivenWholeIsKeptAndAWordGivenTwiceIsNamed) {
    const PatternIndex index = scoredBase(
        {{"ta", {90, 0}}, {"ox", {90, 0}}, {"de", {90, 0}}, {"axe", {90, 0}}, {"tod", {0, 0}}});
    // TOD, scored 0, is given whole and kept; the base supplies the down words TA, OX and DE and
    // the row AXE.
    const Filled themed = fill({"TOD", "..."}, index);
    ASSERT_EQ(themed.result.outcome, FillOutcome::Filled) << themed.result.reason;
    EXPECT_EQ(gridWords(themed.grid), (std::vector<std::string>{"TOD", "TA", "OX", "DE", "AXE"}));
    const Filled notInBase =
        fill({"ARROWS", "...#.."}, {"ax", "ry", "rz", "xyz", "wo", "so", "oo"});
    EXPECT_EQ(notInBase.result.outcome, FillOutcome::Filled) << notInBase.result.reason;
    EXPECT_EQ(gridWords(notInBase.grid).front(), "ARROWS");

    const Filled twice = fill({"CAT", "#.#", "CAT"}, {"cat", "axa"});
    EXPECT_EQ(twice.result.outcome, FillOutcome::NoFill);
    EXPECT_EQ(fillFailureText(twice.result, 30), "CAT is given twice in the grid");
    // A given word is used: no other run takes it.
    EXPECT_EQ(fill({"CAT", "#.#", "..."}, {"cat", "aza", "tzt"}).result.outcome,
              FillOutcome::NoFill);
}

// Seeds draw among words of near-equal merit, so on a grid with many fills two seeds share
// few words.
TEST(FillGrid, EachSeedGivesAnotherFill) {
    std::vector<std::pair<std::string, WordMerit>> entries;
    for (char a = 'a'; a <= 'f'; ++a)
        for (char b : {'a', 'e', 'o'})
            entries.push_back({{a, b, static_cast<char>('m' + (a + b) % 6)}, {60, 0}});
    const PatternIndex index = scoredBase(entries);
    // The picture has three separate runs of three letters, filled under 12 seeds.
    const auto fills = fillsOverSeeds({"...#...#..."}, index, 12);
    double shared = 0;
    for (std::size_t i = 1; i < fills.size(); ++i) {
        const std::set<std::string> a(fills[i - 1].begin(), fills[i - 1].end());
        const std::set<std::string> b(fills[i].begin(), fills[i].end());
        std::vector<std::string> both;
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
        // This is the share of one fill's words found in the next; the mean over the 11 pairs must
        // stay at or below 0.4.
        shared += static_cast<double>(both.size()) / static_cast<double>(a.size());
    }
    EXPECT_LE(shared / static_cast<double>(fills.size() - 1), 0.4);
    // At least 10 of the 12 fills must differ.
    EXPECT_GE(std::set<std::vector<std::string>>(fills.begin(), fills.end()).size(), 10u);
}

TEST(FillGrid, ReportsProgressOnTheWay) {
    std::vector<std::string> words;
    for (char a = 'a'; a <= 'h'; ++a)
        for (char b = 'a'; b <= 'h'; ++b)
            for (char c = 'a'; c <= 'h'; ++c)
                for (char d = 'a'; d <= 'h'; ++d) words.push_back({a, b, c, d});
    std::vector<FillProgress> seen;
    FillOptions options;
    // A zero interval lets progress be reported as often as the solver checks.
    options.progressSeconds = 0;
    options.progress = [&](const FillProgress& p) { seen.push_back(p); };
    const Filled f = fill({"....", "....", "....", "...."}, words, options);
    ASSERT_EQ(f.result.outcome, FillOutcome::Filled);
    EXPECT_EQ(f.result.progress.filledRuns, 8);
    ASSERT_FALSE(seen.empty());
    // A 4x4 grid without blocks has 4 across and 4 down runs, 8 in all.
    EXPECT_EQ(seen.back().runs, 8);
    EXPECT_LE(seen.back().filledRuns, 8);
}

}  // namespace
}  // namespace words
