/*
 * Runs the batch commands end to end through runProgram, in a fresh folder for each test. The
 * tests check exit codes, standard output and error, the messages caught by the recorder, and the
 * files left behind. They cover --save, the thesaurus and pattern commands, --words, --arrows, the
 * --render size limit, UTF-8 on stderr, --web and --check, plus the fallthrough to the windows.
 * Example crosswords come from the source tree, and the others are built in memory and saved with
 * saveToString.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "drawing/batch/tests/batchcommandtest.h"
#include "drawing/document/kztfile.h"
#include "drawing/words/tests/wordbasefixture.h"
#include "platform/cp1252.h"

namespace batch {
namespace {

namespace fs = std::filesystem;

const std::string kExamples = std::string(TRELMO_SOURCE_DIR) + "/examples";

class Batch : public BatchCommandTest {
protected:
    // Returns nullopt when the words name no batch command, as the last test relies on.
    static std::optional<int> run(std::vector<std::string> words) { return runProgram(words); }
};

TEST_F(Batch, SaveWritesWhatWasLoadedOrSaysWhyNot) {
    const std::string out = (dir_ / "out.kzt").string();
    const std::string notCrossword = (dir_ / "words.txt").string();
    std::ofstream(notCrossword) << "hello world\n";
    const std::string pipe = (dir_ / "pipe").string();
    // A named pipe as the output must be refused. The final check shows it is still a fifo, so
    // nothing replaced it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
    };
    // Only the first case succeeds, so out ends up holding exactly the example. The four load or
    // write refusals show one message each, and the usage misfit shows none.
    const Case cases[] = {
        {"example", {"--save", kExamples + "/sample13x10.kzt", out}, kExitOk},
        {"missing input", {"--save", (dir_ / "none.kzt").string(), out}, kExitRefused},
        {"header refused", {"--save", notCrossword, out}, kExitRefused},
        {"output folder missing",
         {"--save", kExamples + "/plaingrid.txt", (dir_ / "x" / "y").string()},
         kExitRefused},
        {"output is a named pipe", {"--save", kExamples + "/plaingrid.txt", pipe}, kExitRefused},
        {"missing argument", {"--save", out}, kExitUsage},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.args), c.exitCode) << c.name;
    EXPECT_EQ(readFile(out), readFile(kExamples + "/sample13x10.kzt"));
    EXPECT_EQ(recorder_.shown.size(), 4u) << "one message per refusal";
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

TEST_F(Batch, ImportedThesaurusGivesItsSynonymsBackInUtf8) {
    const std::string base = (dir_ / "xwords.dat").string();
    const std::string thesaurus =
        std::string(TRELMO_SOURCE_DIR) + "/drawing/words/tests/thesauri/utf8.dat";
    ::testing::internal::CaptureStdout();
    // The import reports its counts on stdout, including what it skipped.
    EXPECT_EQ(run({"--import-thesaurus", thesaurus, base}), kExitOk);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "3 words, 7 synonyms imported; skipped 2 words, 2 synonyms\n");

    ::testing::internal::CaptureStdout();
    // Synonyms come back upper case in UTF-8, one per line, in the order shown.
    EXPECT_EQ(run({"--synonyms", "Hund", base}), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "K\xC3\x98TER\nVOVSE\nCANINE\nFORF\xC3\x98LGE\n");
    EXPECT_EQ(run({"--synonyms", "gr\xC3\xB8n", base}), 0);
    // Exit 1 means the word has no entry. Exit 2 means the base is missing, and looking it up must
    // not create it.
    EXPECT_EQ(run({"--synonyms", "kat", base}), 1);
    EXPECT_EQ(run({"--synonyms", "kat", (dir_ / "none.dat").string()}), 2);
    EXPECT_FALSE(fs::exists(dir_ / "none.dat"));
    // A thesaurus file that does not exist is refused.
    EXPECT_EQ(run({"--import-thesaurus", (dir_ / "none.dat").string(), base}), kExitRefused);
    EXPECT_EQ(run({"--synonyms"}), kExitUsage);
}

TEST_F(Batch, PatternListsTheMatchingWordsInUtf8AndSaysByItsExitWhetherAnyMatched) {
    const std::string base = path("xwords.dat");
    const std::string thesaurus =
        std::string(TRELMO_SOURCE_DIR) + "/drawing/words/tests/thesauri/utf8.dat";
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(run({"--import-thesaurus", thesaurus, base}), kExitOk);  // GRØN, HUND, SHORT
    ::testing::internal::GetCapturedStdout();
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string out;
    };
    // Matches exit 0, no match exits 1, and a refused pattern, base or option exits 2.
    const Case cases[] = {
        {"one unknown letter", {"--pattern", "gr?n", base}, 0, "GR\xC3\x98N\n"},
        {"a typed national letter", {"--pattern", "*\xC3\xB8*", base}, 0, "GR\xC3\x98N\n"},
        {"any letters, at most two",
         {"--pattern", "*", base, "--max", "2"},
         0,
         "GR\xC3\x98N\nHUND\n"},
        {"the base of the working directory", {"--pattern", "H*"}, 0, "HUND\n"},
        {"no word matches", {"--pattern", "??", base}, 1, ""},
        {"a hyphen", {"--pattern", "h-nd", base}, 2, ""},
        {"a character the code page lacks", {"--pattern", "\xE2\x98\x83*", base}, 2, ""},
        {"no such base", {"--pattern", "*", path("none.dat")}, 2, ""},
        {"max zero", {"--pattern", "*", base, "--max", "0"}, 2, ""},
        {"no pattern", {"--pattern"}, 2, ""},
    };
    // Running inside dir_ makes the case without WORDBASE find xwords.dat as the working
    // directory's base.
    words::testing::ScopedWorkingDirectory inFolder(dir_.string());
    for (const Case& c : cases) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(run(c.args), c.exitCode) << c.name;
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.out) << c.name;
        const std::string said = ::testing::internal::GetCapturedStderr();
        // stderr carries text exactly when the exit is 2. A no-match exit 1 stays silent.
        EXPECT_EQ(said.empty(), c.exitCode != 2) << c.name << ": " << said;
    }
    // No case, not even the one naming none.dat, creates the missing base.
    EXPECT_FALSE(fs::exists(dir_ / "none.dat"));
}

// Damage is an error, not a word without an entry; it is said in UTF-8 and nothing repairs the
// file by writing.
TEST_F(Batch, SynonymsFromADamagedBaseExitTwoWithAUtf8MessageAndLeaveTheFile) {
    const std::string base = path("xwords.dat");
    // makeDamagedBase returns the file's bytes, which are compared at the end to show that the
    // lookup wrote nothing.
    const std::string damaged = words::testing::makeDamagedBase(base);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--synonyms",
                   "hinschmei\xC3\x9F"
                   "en",
                   base}),
              2);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    // rfind with position 0 checks that stderr starts with this text, and the word shows upper
    // case in UTF-8.
    EXPECT_EQ(said.rfind("Word database: cannot look up HINSCHMEI\xC3\x9F"
                         "EN: ",
                         0),
              0u)
        << said;
    EXPECT_NE(said.find("is damaged"), std::string::npos) << said;
    EXPECT_TRUE(platform::isUtf8(said));
    EXPECT_EQ(readFile(base), damaged);
}

TEST_F(Batch, WordsListsAcrossRunsThenDownRuns) {
    testing::internal::CaptureStdout();
    // plaingrid.txt is a plain-text grid that Load accepts like a crossword file.
    EXPECT_EQ(run({"--words", kExamples + "/plaingrid.txt"}), kExitOk);
    const std::string out = testing::internal::GetCapturedStdout();
    // Grid rows: #H#K#Å# / HEST#L+ / #N#Ø#RE / +BLE#G# / #KAT#ÅS, '+' being Ø. The letters
    // come out in UTF-8.
    EXPECT_EQ(out.substr(0, out.find("across 3")),
              "across 0 2,1 H\nacross 1 4,1 K\nacross 2 6,1 \xC3\x85\n");
    EXPECT_NE(out.find("\nacross 8 1,4 \xC3\x98"
                       "BLE\n"),
              std::string::npos);
    EXPECT_NE(out.find("\ndown 0 1,2 H\ndown 1 1,4 \xC3\x98\ndown 2 2,1 HENBK\n"),
              std::string::npos);
    // The down list ends the output, and the last across line comes before the first down line.
    EXPECT_TRUE(out.ends_with("\ndown 8 7,5 S\n"));
    EXPECT_LT(out.rfind("across"), out.find("down"));

    // An input that does not load exits kExitRefused.
    EXPECT_EQ(run({"--words", (dir_ / "none.kzt").string()}), kExitRefused);
}

// Rows *AB / *CD / EF*, '*' a clue square: (1,1) clues AB and the down word ACF, which has
// no clue square above it; (1,2) clues CD and EF, which starts at the left edge below it.
TEST_F(Batch, ArrowsListWhatEachClueSquareNeedsAndHas) {
    document::Crossword doc(3, 3);
    const char* rows[] = {"*AB", "*CD", "EF*"};
    // Coordinates are 1-based with x as the column. Every square other than '*' becomes a letter,
    // and the three '*' squares are made clue squares below.
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            if (rows[y - 1][x - 1] != '*') doc.grid.at(x, y).MakeLetter(rows[y - 1][x - 1]);
    doc.grid.at(1, 1).MakeClue("HEST|#");
    doc.grid.at(1, 2).MakeClue("KO|]_|X|^");
    // An empty clue needs no arrow and has none.
    doc.grid.at(3, 3).MakeClue("");
    const std::string in = path("arrows.kzt");
    std::ofstream(in, std::ios::binary) << document::saveToString(doc);

    testing::internal::CaptureStdout();
    // Exit 1 when any clue square lacks an arrow it needs; here (1,1) has right but not
    // right-then-down.
    EXPECT_EQ(run({"--arrows", in}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "1,1: needs right and right-then-down, has right\n"
              "1,2: needs right and down-then-right, has right and down-then-right\n"
              "3,3: needs none, has none\n");

    // With this longer clue text, (1,1) also has right-then-down, so no square is short and the
    // check exits 0.
    doc.grid.at(1, 1).MakeClue("HEST|#_|K\xD8|}");
    std::ofstream(in, std::ios::binary) << document::saveToString(doc);
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--arrows", in}), 0);
    EXPECT_TRUE(testing::internal::GetCapturedStdout().starts_with(
        "1,1: needs right and right-then-down, has right and right-then-down\n"));

    const std::string notCrossword = path("words.txt");
    std::ofstream(notCrossword) << "hello world\n";
    testing::internal::CaptureStdout();
    // Every failure exits 2 and writes nothing to stdout, including the unreadable file, the
    // missing file, the missing argument and the extra word.
    EXPECT_EQ(run({"--arrows", notCrossword}), 2);
    EXPECT_EQ(run({"--arrows", path("none.kzt")}), 2);
    EXPECT_EQ(run({"--arrows"}), 2);
    EXPECT_EQ(run({"--arrows", in, "more"}), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Batch, RenderRefusesPicturesBeyondTheDrawableSize) {
    const std::string in = kExamples + "/sample13x10.kzt";
    const std::string out = (dir_ / "big.png").string();
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* size;
    };
    const Case cases[] = {
        {"zoom", {"--zoom", "1e300"}, "27917287434 x 21474836493"},
        {"squeeze", {"--squeeze", "6607642"}, "4638564707 x 563"},
    };
    // Sizes beyond what a picture may hold are refused before painting. One message gives the size
    // the options would make, and no file is created.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder_.shown.clear();
        std::vector<std::string> args = {"--render", in, out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(run(args), kExitRefused);
        ASSERT_EQ(recorder_.shown.size(), 1u);
        EXPECT_EQ(recorder_.shown[0].text,
                  std::string("The picture would be ") + c.size + " pixels; that is too large.");
        EXPECT_FALSE(fs::exists(out));
    }
    // A zoom that is not a number is a usage error, not a size refusal.
    EXPECT_EQ(run({"--render", in, out, "--zoom", "many"}), kExitUsage);
}

// Standard error speaks UTF-8 like the terminal: a file name with an "ä" comes out as it was
// typed, the program's own 1252 texts converted.
TEST_F(Batch, MessagesOnStandardErrorAreUtf8) {
    // For this test only, the stderr message service replaces the recorder, so the message text
    // reaches stderr.
    platform::StderrMessages toStderr;
    platform::ScopedMessageService scoped(toStderr);
    // The file name holds a non-ASCII letter in UTF-8, and the message must echo it byte for byte.
    const std::string missing = (dir_ / "R\xC3\xA4tsel.kzt").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--save", missing, (dir_ / "out.kzt").string()}), kExitRefused);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error - Cannot open: " + missing + "\n");
}

TEST_F(Batch, WebWritesTheAppletFilesAndTheDownListInTheWorkingDirectory) {
    // --web writes into the working directory, so the test moves into dir_ and afterwards returns
    // to the directory it came from.
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    fs::create_directories("site");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
    };
    // Even with an extension on NAME, the files come out as site/web.*, while the down list goes
    // to kryds.tmp in the working directory, not in site.
    const Case cases[] = {
        {"example", {"--web", kExamples + "/sample13x10.kzt", "site/web.kzt"}, kExitOk},
        {"missing input", {"--web", (dir_ / "none.kzt").string(), "other"}, kExitRefused},
        {"folder missing", {"--web", kExamples + "/plaingrid.txt", "none/web"}, 1},
        {"missing argument", {"--web", "site/web"}, kExitUsage},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.args), c.exitCode) << c.name;
    fs::current_path(before);

    const std::string tag = readFile(dir_ / "site" / "web_applet_tag.htm");
    // The applet tag carries the picture's pixel size, and the model name taken from NAME.
    EXPECT_NE(tag.find("width=\"398\" height=\"388\""), std::string::npos) << tag;
    EXPECT_NE(tag.find("\"model\" value=\"web\""), std::string::npos) << tag;
    const std::string downList = readFile(dir_ / "kryds.tmp");
    EXPECT_TRUE(downList.starts_with("lodrette ord\r\n"));
    const std::string clues = readFile(dir_ / "site" / "web.led");
    // The clue file embeds the whole down list between two lines holding a single space.
    EXPECT_NE(clues.find(" \r\n" + downList + " \r\n"), std::string::npos);
    // The example's clues hold line feeds; every line still ends with CR LF.
    for (std::size_t at = clues.find('\n'); at != std::string::npos; at = clues.find('\n', at + 1))
        ASSERT_EQ(clues[at - 1], '\r') << at;
    // web.los holds 10 rows of 13 letters plus two line-end bytes each, then a further 4 * 3
    // bytes.
    EXPECT_EQ(readFile(dir_ / "site" / "web.los").size(), 10 * (13 + 2) + 4 * 3u);
    // The failed load writes nothing under its name.
    EXPECT_FALSE(fs::exists(dir_ / "other.los"));
    // There are two messages, one for the input that would not load and one for the missing
    // folder; the second names the file it could not open.
    ASSERT_EQ(recorder_.shown.size(), 2u);
    EXPECT_EQ(recorder_.shown[1].text,
              "Cannot open none/web.los\nThe file's folder does not exist: none/web.los");
}

// A crossword of one fitting and one overflowing clue square, a letter square between them.
TEST_F(Batch, CheckListsTheLinesThatRunOutOfTheirSquares) {
    document::Crossword doc(3, 1);
    doc.grid.at(1, 1).MakeClue("AB|CD");
    doc.grid.at(2, 1).MakeLetter('X');
    // Its first line is too wide for one square, and its three lines are too tall.
    doc.grid.at(3, 1).MakeClue("THISCLUEISFARTOOLONG|B|C");
    const std::string in = (dir_ / "check.kzt").string();
    std::ofstream(in, std::ios::binary) << document::saveToString(doc);

    testing::internal::CaptureStdout();
    // Exit 1 when any line runs out of its square. Each overflow is listed with its square and
    // line number.
    EXPECT_EQ(run({"--check", in}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "3,1: line 1 runs past the right edge\n3,1: line 3 runs past the bottom\n");

    doc.grid.at(3, 1).MakeClue("B|C");
    std::ofstream(in, std::ios::binary) << document::saveToString(doc);
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--check", in}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // A passing check shows no message.
    EXPECT_TRUE(recorder_.shown.empty());

    const std::string notCrossword = (dir_ / "words.txt").string();
    std::ofstream(notCrossword) << "hello world\n";
    EXPECT_EQ(run({"--check", notCrossword}), 2);
    EXPECT_EQ(run({"--check", (dir_ / "none.kzt").string()}), 2);
    // Each of the two load failures shows one message.
    EXPECT_EQ(recorder_.shown.size(), 2u);
    EXPECT_EQ(run({"--check"}), 2);
}

// A clue that fits the window by a fraction of a pixel runs out of its square when the grid is
// drawn large: measured at the export's size, the check says so.
TEST_F(Batch, CheckMeasuresAtTheSizeOfTheExport) {
    document::Crossword doc(2, 1);
    doc.grid.at(1, 1).MakeClue("TAYP|B");
    doc.grid.at(2, 1).MakeLetter('X');
    const std::string in = (dir_ / "check.kzt").string();
    std::ofstream(in, std::ios::binary) << document::saveToString(doc);
    // Without a size the check measures at the window's size and passes. A width in millimetres,
    // with or without a dpi, or a width in pixels makes the clue overflow. Giving both kinds of
    // width is a usage error.
    const struct {
        std::vector<std::string> size;
        int exit;
    } cases[] = {
        {{}, 0},
        {{"--width-mm", "90"}, 1},
        {{"--width-mm", "90", "--dpi", "300"}, 1},
        {{"--width", "4000"}, 1},
        {{"--width", "4000", "--width-mm", "90"}, 2},  // pixels or millimetres, not both
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--check", in};
        args.insert(args.end(), c.size.begin(), c.size.end());
        testing::internal::CaptureStdout();
        const std::optional<int> exit = run(args);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(exit, c.exit) << ::testing::PrintToString(c.size);
        // Only an overflow prints anything; the usage error prints nothing on stdout.
        EXPECT_EQ(out, c.exit == 1 ? "1,1: line 1 runs past the right edge\n" : "");
    }
}

TEST_F(Batch, OtherArgumentsStartTheWindows) {
    // Neither an empty command line nor a bare file name is a batch command, and nullopt lets the
    // program open its windows.
    EXPECT_EQ(run({}), std::nullopt);
    EXPECT_EQ(run({"crossword.kzt"}), std::nullopt);
}

}  // namespace
}  // namespace batch
