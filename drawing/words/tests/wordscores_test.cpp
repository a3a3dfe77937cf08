// Word scores and marks: from graded lists, spelling lists and the thesaurus's letter case, kept
// in the base by the thesaurus import; a maker's own score outlives a new import.
#include "drawing/words/wordscores.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "drawing/words/patternstore.h"
#include "drawing/words/tests/wordbasefixture.h"
#include "drawing/words/wordcommands.h"
#include "drawing/words/wordlistfile.h"
#include "drawing/words/wordlistimport.h"

namespace words {
namespace {

// Mark bits a WordMerit carries besides its score.
constexpr std::uint8_t kName = WordMerit::kProperName;
constexpr std::uint8_t kAbbreviation = WordMerit::kAbbreviation;

// Each list's grade maps to a score through scowlScore: 10 gives 100, 70 gives 40, 35 gives 75 and
// a spelling list gives 60. Names at 80 get 30 and the name mark.
TEST(WordScores, ListsAndLetterCaseGiveScoresAndMarks) {
    WordScores scores;
    scores.addList("cat\ndog\r\n", WordScores::scowlScore(10), WordScores::ListKind::Words);
    scores.addList("salp\nrimeless\nmay\n", WordScores::scowlScore(70),
                   WordScores::ListKind::Words);
    scores.addList("Danu\nMay\nLamia\n", WordScores::scowlScore(80),
                   WordScores::ListKind::ProperNames);
    scores.addList("GAAP\nsec\na.m.\n", WordScores::scowlScore(70),
                   WordScores::ListKind::Abbreviations);
    scores.addList("caf\xC3\xA9\n", WordScores::scowlScore(35), WordScores::ListKind::Words);
    scores.addList(
        "\xE6"
        "ble\n",
        WordScores::kSpellingListScore, WordScores::ListKind::Words);
    // Synonym forms mark a capitalised word as a name and an all-capital one as an abbreviation.
    // The lower-case "lamia" leaves LAMIA unmarked at the unlisted score even though "Lamia" is in
    // the name list.
    scores.noteThesaurusForm("Savitar");
    scores.noteThesaurusForm("RBI");
    scores.noteThesaurusForm("lamia");
    // With false, as for headwords, only a capital counts: "Tod" marks TOD as a name while "ode"
    // adds nothing.
    scores.noteThesaurusForm("Tod", false);
    scores.noteThesaurusForm("ode", false);

    struct Case {
        const char* word;
        WordMerit merit;
    };
    const Case cases[] = {
        {"CAT", {100, 0}},
        {"SALP", {40, 0}},
        {"MAY", {40, 0}},  // a common word beside the name
        {"DANU", {30, kName}},
        {"GAAP", {40, kAbbreviation}},
        {"SEC", {40, kAbbreviation}},
        {"AM", {40, kAbbreviation}},  // dots dropped
        {"CAF\xC9", {75, 0}},         // UTF-8 list, code page word
        {"\xC6"
         "BLE",
         {60, 0}},  // ISO 8859-1 list
        {"SAVITAR", {WordScores::kUnlistedScore, kName}},
        {"RBI", {WordScores::kUnlistedScore, kAbbreviation}},
        {"LAMIA", {WordScores::kUnlistedScore, 0}},  // lower case in the thesaurus
        {"TOD", {WordScores::kUnlistedScore, kName}},
        {"ODE", {WordScores::kUnlistedScore, 0}},
        {"ZYX", {WordScores::kUnlistedScore, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(scores.meritOf(c.word), c.merit) << c.word;

    // Without any list every word gets kNoListsScore, which is distinct from the score of a word
    // missing from the lists.
    EXPECT_EQ(WordScores().meritOf("CAT"), (WordMerit{WordScores::kNoListsScore, 0}))
        << "without lists nothing is known of a word";
    // The language is the two letters after "th_" in the file name; any other name gives an empty
    // string.
    EXPECT_EQ(WordScores::thesaurusLanguage("/usr/share/mythes/th_en_US_v2.dat"), "en");
    EXPECT_EQ(WordScores::thesaurusLanguage("th_da_DK.dat"), "da");
    EXPECT_EQ(WordScores::thesaurusLanguage("words.dat"), "");
}

// The fixture builds a word-list folder whose file suffixes give the grade, points
// TRELMO_WORD_LISTS at it, and writes a small UTF-8 thesaurus. TearDown unsets the variable so
// later tests do not see it.
class ScoreImport : public testing::WordBaseFixture {
protected:
    void SetUp() override {
        WordBaseFixture::SetUp();
        std::filesystem::create_directories(file("dict/scowl"));
        write(file("dict/scowl/english-words.10"), "cat\nbat\n");
        write(file("dict/scowl/english-words.70"), "emu\n");
        write(file("dict/scowl/english-proper-names.50"), "Danu\n");
        write(file("dict/scowl/english-abbreviations.95"), "RBI\n");
        write(file("dict/scowl/american-upper.80"), "Savitar\n");
        ::setenv("TRELMO_WORD_LISTS", file("dict").c_str(), 1);
        write(file("th_en_XX.dat"),
              "UTF-8\ncat|1\n(noun)|feline\nbat|1\n(noun)|club\nemu|1\n(noun)|bird\n"
              "danu|1\n(noun)|Danu|Celtic deity (generic term)\n"
              "rbi|1\n(noun)|RBI|run batted in\nxyz|1\n(noun)|Xyz|thing\n");
    }
    void TearDown() override {
        ::unsetenv("TRELMO_WORD_LISTS");
        WordBaseFixture::TearDown();
    }
    // Runs the import command with both output streams sent to /dev/null and returns its exit
    // code.
    int importThesaurus() {
        std::FILE* quiet = std::fopen("/dev/null", "w");
        const int exit =
            importThesaurusCommand(file("th_en_XX.dat"), file("xwords.dat"), quiet, quiet);
        std::fclose(quiet);
        return exit;
    }
    // Looks the word up in a freshly loaded pattern index and expects exactly one match. It
    // returns an empty WordMerit after the failed expectation is recorded.
    WordMerit meritOf(const std::string& word) {
        std::string error;
        const auto index = loadPatternIndex(file("xwords.dat"), error);
        EXPECT_TRUE(index) << error;
        if (!index) return {};
        const auto ids = index->matchIds(word, 1);
        EXPECT_EQ(ids.size(), 1u) << word;
        return ids.empty() ? WordMerit{} : index->merit(ids.front());
    }
};

// CAT from grade 10 gets 100 and EMU from grade 70 gets 40. DANU from names at 50 gets 60 and the
// name mark, and RBI from abbreviations at 95 gets 15. XYZ occurs only in the thesaurus,
// capitalised as a synonym, so it gets the unlisted score and the name mark.
TEST_F(ScoreImport, TheThesaurusImportKeepsEachWordsScoreAndMarksInTheBase) {
    ASSERT_EQ(importThesaurus(), 0);
    EXPECT_EQ(meritOf("CAT"), (WordMerit{100, 0}));
    EXPECT_EQ(meritOf("EMU"), (WordMerit{40, 0}));
    EXPECT_EQ(meritOf("DANU"), (WordMerit{60, kName}));
    EXPECT_EQ(meritOf("RBI"), (WordMerit{15, kAbbreviation}));
    EXPECT_EQ(meritOf("XYZ"), (WordMerit{WordScores::kUnlistedScore, kName}));

    // A maker's own score stays when the scores are imported again.
    std::string error;
    // An own score drops DANU's name mark, and a second import leaves EMU's own 95 in place while
    // BAT keeps its list score of 100.
    ASSERT_TRUE(storeOwnScores(file("xwords.dat"), {{"EMU", 95}, {"DANU", 70}}, error)) << error;
    EXPECT_EQ(meritOf("DANU"), (WordMerit{70, 0}));
    ASSERT_EQ(importThesaurus(), 0);
    EXPECT_EQ(meritOf("EMU"), (WordMerit{95, 0}));
    EXPECT_EQ(meritOf("BAT"), (WordMerit{100, 0}));
}

TEST(WordListFile, ReadsWordsAndScoresInEitherEncodingAndCountsBadLines) {
    const WordList utf8 = readWordList(
        "\xEF\xBB\xBF"
        "cat;90\r\nice-cream\n\nsm\xC3\xB8r ; 40\n"
        "two words;7\nno!\nemu;101\nemu;\n");
    ASSERT_EQ(utf8.entries.size(), 4u);
    EXPECT_EQ(utf8.entries[0].word, "CAT");
    EXPECT_EQ(utf8.entries[0].score, std::optional<std::uint8_t>(90));
    EXPECT_EQ(utf8.entries[1].word, "ICECREAM");
    EXPECT_FALSE(utf8.entries[1].score);
    // The UTF-8 word comes out as code page bytes, one byte per letter.
    EXPECT_EQ(utf8.entries[2].word, "SM\xD8R");
    EXPECT_EQ(utf8.entries[3].word, "TWOWORDS");
    EXPECT_EQ(utf8.badLines, 3);
    EXPECT_EQ(utf8.firstBadLine, 6);

    // Bytes that are not valid UTF-8 are read as single-byte text, and a last line without a
    // newline is still read.
    const WordList latin1 = readWordList(
        "sm\xF8r\n\xE6"
        "ble;3");
    ASSERT_EQ(latin1.entries.size(), 2u);
    EXPECT_EQ(latin1.entries[0].word, "SM\xD8R");
    EXPECT_EQ(latin1.entries[1].word,
              "\xC6"
              "BLE");
    EXPECT_EQ(latin1.badLines, 0);
    // Forty letters exceed the word size, so the line counts as bad.
    EXPECT_EQ(readWordList(std::string(40, 'a')).badLines, 1) << "longer than a word can be";
}

// A maker's list: new words get an entry and the list's score, existing ones keep their
// synonyms and take the score; bad lines are counted, the good ones imported.
TEST_F(ScoreImport, AWordListAddsWordsAndItsScoresOutrankTheLists) {
    // The thesaurus goes in first, so CAT already exists with the synonym FELINE.
    ASSERT_EQ(importThesaurus(), 0);
    write(file("list.txt"), "emu;95\nzebra\nice-cream;70\nbad line!\ncat;20\n");
    // The summary line is written to a temporary file and read back from its start.
    std::FILE* out = std::tmpfile();
    std::FILE* quiet = std::fopen("/dev/null", "w");
    ASSERT_EQ(importWordListCommand(file("list.txt"), file("xwords.dat"), out, quiet), 0);
    std::fclose(quiet);
    std::rewind(out);
    char line[200] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, out));
    std::fclose(out);
    EXPECT_STREQ(line,
                 "4 words imported, 2 of them new; 1 bad lines left out (the first is line 4)\n");
    EXPECT_EQ(meritOf("EMU"), (WordMerit{95, 0}));
    // ZEBRA's line has no score, so it takes kListScore.
    EXPECT_EQ(meritOf("ZEBRA"), (WordMerit{kListScore, 0}));
    EXPECT_EQ(meritOf("ICECREAM"), (WordMerit{70, 0}));
    // The list's 20 replaces the 100 that CAT had from the graded lists.
    EXPECT_EQ(meritOf("CAT"), (WordMerit{20, 0}));
    // Loading the record directly shows the list import kept CAT's synonyms.
    ASSERT_EQ(open_base_file(file("xwords.dat").c_str(), 0), 1);
    BASESTRUCT r = testing::record("CAT");
    ASSERT_EQ(Base_Load(&r), 1);
    EXPECT_STREQ(r.synonyms[0].text, "FELINE");

    // A list file that does not exist ends the command with exit code 2.
    EXPECT_EQ(importWordListCommand(file("none.txt"), file("xwords.dat"), stdout, stdout), 2);
}

}  // namespace
}  // namespace words
