// --fill: a tiny word base with exactly one fill or none, refusals, and a real fill from the
// English base checked against the base itself.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "drawing/batch/tests/batchcommandtest.h"
#include "drawing/document/kztfile.h"
#include "drawing/document/letters.h"
#include "drawing/words/lexnode.h"
#include "drawing/words/tests/fillgrids.h"
#include "drawing/words/tests/wordbasefixture.h"

namespace batch {
namespace {

namespace fs = std::filesystem;

// Fill's helpers build every input inside the test's folder through path(): a crossword file drawn
// from a picture, a word base made by the real --import-thesaurus command, and a loader for the
// result.
class Fill : public BatchCommandTest {
protected:
    // A crossword file of `picture` (see fillgrids.h).
    std::string crossword(const char* name, const std::vector<std::string_view>& picture) {
        document::Crossword doc;
        doc.grid = words::testing::gridFromPicture(picture);
        // EXPECT rather than ASSERT, so a failed save is reported and the test goes on with a
        // missing file, which the command then refuses.
        EXPECT_EQ(document::Save(doc, path(name)), document::SaveResult::Saved);
        return path(name);
    }
    // A word base holding `words` (UTF-8), made as --import-thesaurus makes one.
    std::string wordBase(const char* name, const std::vector<std::string>& words) {
        // Each call rewrites the same words.dat, so only the base file named by `name` keeps the
        // words.
        std::ofstream thesaurus(path("words.dat"));
        thesaurus << "UTF-8\n";
        // Each word becomes an entry line "word|1" followed by one meaning line. The first line of
        // the file names the encoding.
        for (const std::string& word : words) thesaurus << word << "|1\n(noun)|some thing\n";
        // Closed before the import so every line is flushed to disk when the importer reads the
        // file.
        thesaurus.close();
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();  // its progress line
        // The importer's output is captured and thrown away so it does not clutter the test log.
        // Only its exit code is checked.
        EXPECT_EQ(runProgram({"--import-thesaurus", path("words.dat"), path(name)}), kExitOk);
        ::testing::internal::GetCapturedStderr();
        ::testing::internal::GetCapturedStdout();
        return path(name);
    }
    static document::Crossword load(const std::string& file) {
        document::Crossword doc;
        // On a failed load this returns an empty Crossword after reporting the failure, so the
        // checks that follow also fail instead of crashing.
        EXPECT_EQ(document::Load(doc, file), document::LoadResult::Loaded);
        return doc;
    }
};

TEST_F(Fill, FindsTheOneFillTheWordsAllow) {
    // The 3×2 open grid filled as CAT over ODE reads C-O, A-D and T-E down, and CO, AD and TE are
    // all in this base.
    const std::string base = wordBase("tiny.dat", {"cat", "ode", "co", "ad", "te", "dog", "cod",
                                                   "ox", "at", "to", "toe", "ace", "de", "go"});
    const std::string in = crossword("in.kzt", {"...", "..."});
    const std::string before = readFile(in);
    // A fixed seed makes the run repeatable. The input is rewritten nowhere, and the result goes
    // to out.kzt.
    EXPECT_EQ(runProgram({"--fill", in, path("out.kzt"), base, "--seed", "3"}), kExitOk);
    const document::Crossword out = load(path("out.kzt"));
    EXPECT_EQ(out.grid.WordAcross(1, 1), "CAT");
    EXPECT_EQ(out.grid.WordAcross(1, 2), "ODE");
    // The input file must be byte for byte as it was, and no message box may be shown on success.
    EXPECT_EQ(readFile(in), before);
    EXPECT_TRUE(recorder_.shown.empty());
}

// The words of --exclude files and of the review's collect list 1 ("delete.txt" in the
// working directory) are never used.
TEST_F(Fill, ExcludedAndCollectedWordsAreNeverUsed) {
    const std::string base = wordBase("tiny.dat", {"cat", "bat", "rat", "hat"});
    // There is one row with runs at columns 1–3 and 5–7. Single letters down are no runs, so only
    // two words are needed, and they must differ.
    const std::string in = crossword("in.kzt", {"...#..."});
    // CRLF endings and a hyphen inside a word must still exclude the word. The first run shows
    // "b-at" takes BAT away.
    std::ofstream(path("exclude.txt")) << "cat\r\nb-at\n";
    std::ofstream(path("delete.txt")) << "RAT\r\n";
    const fs::path before = fs::current_path();
    // delete.txt is read from the working directory, so the test moves there and moves back once
    // both runs are done.
    fs::current_path(dir_);
    EXPECT_EQ(runProgram({"--fill", in, path("out.kzt"), base, "--exclude", path("exclude.txt")}),
              1);
    // Once RAT is freed, HAT and RAT fill the two runs. A set compares them in either order.
    fs::remove(path("delete.txt"));
    EXPECT_EQ(runProgram({"--fill", in, path("out.kzt"), base, "--exclude", path("exclude.txt")}),
              kExitOk);
    fs::current_path(before);
    const document::Crossword out = load(path("out.kzt"));
    const std::set<std::string> used = {out.grid.WordAcross(1, 1), out.grid.WordAcross(5, 1)};
    EXPECT_EQ(used, (std::set<std::string>{"HAT", "RAT"}));
}

TEST_F(Fill, NoFillExitsOneAndWritesNothing) {
    // AB/BA is the only square the words make, and it would use each of them twice.
    const std::string base = wordBase("tiny.dat", {"ab", "ba"});
    const std::string in = crossword("in.kzt", {"..", ".."});
    // A file already stands at the output path with known bytes, to prove a failed fill does not
    // overwrite it.
    std::ofstream(path("out.kzt"), std::ios::binary) << "kept as it was";
    const std::string before = readFile(in);
    EXPECT_EQ(runProgram({"--fill", in, path("out.kzt"), base}), 1);
    EXPECT_EQ(readFile(path("out.kzt")), "kept as it was");
    EXPECT_EQ(readFile(in), before);
    // Exactly one message, with this text and caption, is the whole report of a missing fill.
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text, "No fill exists with the words of the base");
    EXPECT_EQ(recorder_.shown[0].caption, "Fill grid");
}

TEST_F(Fill, RefusalsExitTwoAndWriteNothing) {
    const std::string base = wordBase("tiny.dat", {"ab", "ba"});
    const std::string in = crossword("in.kzt", {"..", ".."});
    // The picture's '1' gives a sign square inside a run, which the filler refuses.
    const std::string sign = crossword("sign.kzt", {".1", ".."});
    const std::string out = path("out.kzt");
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"input missing", {"--fill", path("none.kzt"), out, base}},
        {"word base missing", {"--fill", in, out, path("none.dat")}},
        {"not a word base", {"--fill", in, out, in}},
        {"a sign in a run", {"--fill", sign, out, base}},
        {"seconds not a number", {"--fill", in, out, base, "--seconds", "soon"}},
        {"seconds zero", {"--fill", in, out, base, "--seconds", "0"}},
        {"seed negative", {"--fill", in, out, base, "--seed", "-1"}},
        {"no output", {"--fill", in}},
        {"unknown option", {"--fill", in, out, base, "--fast"}},
        {"min-score past 100", {"--fill", in, out, base, "--min-score", "101"}},
        {"exclusion file missing", {"--fill", in, out, base, "--exclude", path("none.txt")}},
    };
    for (const Case& c : cases) {
        // Only messages shown during this run count, so the count before it is kept. The reason
        // may come on standard error or as a message.
        const std::size_t shown = recorder_.shown.size();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runProgram(c.args), kExitRefused) << c.name;
        const bool said = !::testing::internal::GetCapturedStderr().empty();
        EXPECT_TRUE(said || recorder_.shown.size() > shown) << c.name << ": says why";
        // No case may create the output. Since none did before, checking after each run finds the
        // one that wrote it.
        EXPECT_FALSE(fs::exists(out)) << c.name;
    }
    // A missing base path must not be created as a side effect of the refusal.
    EXPECT_FALSE(fs::exists(path("none.dat"))) << "a missing base is not made";
}

// A base whose word table is damaged while its kept pattern index still reads, and a base
// file of no bytes: every word command refuses it with one message and leaves it as it is.
TEST_F(Fill, ADamagedOrEmptyBaseIsRefusedByEveryWordCommand) {
    const std::string damagedBase = wordBase("damaged.dat", {"ab", "ba"});
    // damageTable returns the base's bytes after the damage. These are compared at the end to show
    // that no command repaired or rewrote the file.
    const std::string damagedBytes = words::testing::damageTable(damagedBase, "entries");
    const std::string emptyBase = path("empty.dat");
    // A zero-byte base file.
    std::ofstream{emptyBase};
    const std::string in = crossword("in.kzt", {"..", ".."});
    const std::string out = path("out.kzt");
    // Each base is paired with the words that must follow its path in the refusal.
    for (const auto& [base, says] : {std::pair<std::string, std::string>{damagedBase, "is damaged"},
                                     {emptyBase, "is an empty file; it was left as it is"}}) {
        const std::string before = readFile(base);
        // Three word commands, --fill, --pattern and --synonyms, must all refuse both bases in the
        // same way.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--fill", in, out, base},
              {"--pattern", "?B", base},
              {"--synonyms", "ab", base}}) {
            const std::size_t shown = recorder_.shown.size();
            ::testing::internal::CaptureStdout();
            ::testing::internal::CaptureStderr();
            EXPECT_EQ(runProgram(args), kExitRefused) << args[0] << " " << base;
            std::string said = ::testing::internal::GetCapturedStderr();
            // A refusal prints nothing on standard output. Its words from standard error and from
            // shown messages are gathered into `said`, one message per line.
            EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << args[0];
            for (std::size_t i = shown; i < recorder_.shown.size(); ++i)
                said += recorder_.shown[i].text + "\n";
            // The path followed by the expected phrase, for example "<base> is damaged", must be
            // present.
            EXPECT_NE(said.find(base + " " + says), std::string::npos) << args[0] << ": " << said;
            // A second search starting just after the first hit proves the path is named once, so
            // a single message reports the problem.
            EXPECT_EQ(said.find(base, said.find(base) + 1), std::string::npos)
                << args[0] << ", said once: " << said;
            // The base exists, so it must not be reported as not found.
            EXPECT_EQ(said.find("cannot find"), std::string::npos) << said;
            EXPECT_EQ(readFile(base), before) << args[0];
            EXPECT_FALSE(fs::exists(out)) << args[0];
        }
    }
    // After all six refusals the damaged base still holds the bytes damageTable left.
    EXPECT_EQ(readFile(damagedBase), damagedBytes);
}

// The fill checked without the filler: the grid's runs as --words lists them, each looked up
// in the base through the library.
TEST_F(Fill, FillsAnArrowwordFromTheEnglishBase) {
    const std::string base = path("xwords.dat");
    // The English base is copied into the test folder so the test never touches the shared file.
    fs::copy_file(ENGLISH_WORD_BASE, base);
    std::vector<std::string_view> picture = words::testing::kArrowword11x9;
    // Row 9 of the arrowword gets a given S. The check below requires given letters to stay in
    // place.
    picture[8] = "#......#.S.";  // a letter given: it stays, and the words take it
    const std::string in = crossword("in.kzt", picture);
    // The fill gets up to 120 seconds. ASSERT, because the checks after it need out.kzt.
    ASSERT_EQ(runProgram({"--fill", in, path("out.kzt"), base, "--seconds", "120"}), kExitOk);
    const document::Crossword given = load(in);
    const document::Crossword out = load(path("out.kzt"));

    // Coordinates are 1-based. Clue squares and given letters must be unchanged, and every other
    // square must now hold a letter.
    for (int x = 1; x <= given.grid.width(); ++x)
        for (int y = 1; y <= given.grid.height(); ++y) {
            const document::KPoint& was = given.grid.at(x, y);
            const document::KPoint& now = out.grid.at(x, y);
            if (was.isClue || was.Letter()) {
                EXPECT_TRUE(was == now) << x << "," << y << " changed";
            } else {
                EXPECT_TRUE(document::IsLetter(now.Letter())) << x << "," << y << " not filled";
            }
        }

    // Across runs are listed first and down runs after them at an offset of CountAcross, a layout
    // the across test below relies on.
    std::vector<document::GridWord> runs(out.grid.CountAcross() + out.grid.CountDown());
    out.grid.ListAcross(runs.data());
    out.grid.ListDown(runs.data() + out.grid.CountAcross());
    // The word base is opened through the library's own calls, not through the filler, so the fill
    // is checked independently.
    ASSERT_TRUE(open_base_file(base.c_str(), 0)) << Base_Error();
    std::set<std::string> seen;
    // The record is heap-allocated once and cleared before each word, so the bytes after the
    // copied letters are zero.
    auto record = std::make_unique<BASESTRUCT>();
    for (const document::GridWord& run : runs) {
        const std::string word = run.letters;
        // One-letter runs are no words and are not looked up.
        if (word.size() < 2) continue;
        // A word may appear only once in the whole grid.
        EXPECT_TRUE(seen.insert(word).second) << word << " twice";
        std::memset(record.get(), 0, sizeof *record);
        std::memcpy(record->word, word.data(), word.size());
        // A non-zero Base_Load means the word is in the base.
        EXPECT_NE(Base_Load(record.get()), 0) << word << " at " << run.column << "," << run.row;
        // Across and down agree: the run's letters are the squares' letters.
        const bool across = &run < runs.data() + out.grid.CountAcross();
        for (std::size_t i = 0; i < word.size(); ++i)
            EXPECT_EQ(out.grid
                          .at(run.column + (across ? static_cast<int>(i) : 0),
                              run.row + (across ? 0 : static_cast<int>(i)))
                          .Letter(),
                      word[i]);
    }
    // The base opened above is closed before the final count.
    luk_base();
    // At least 30 distinct words, so the grid is a real fill and not a handful of runs.
    EXPECT_GE(seen.size(), 30u);
}

}  // namespace
}  // namespace batch
