// Thesaurus files into a word base: encodings, the record's limits and what is skipped.
#include <sqlite3.h>

#include <cstdio>
#include <vector>

#include "drawing/words/patternindex.h"
#include "drawing/words/tests/wordbasefixture.h"
#include "drawing/words/thesaurusimport.h"
#include "drawing/words/thesaurusreader.h"
#include "drawing/words/thesaurustext.h"
#include "drawing/words/wordcommands.h"

namespace words {
namespace {
using testing::record;

std::string fixture(const char* name) {
    // TRELMO_SOURCE_DIR comes from outside the code, so the thesaurus files are read from the
    // source tree, not from the temporary folder.
    return std::string(TRELMO_SOURCE_DIR) + "/drawing/words/tests/thesauri/" + name;
}

std::vector<std::string> synonymsOf(const char* word) {
    BASESTRUCT r = record(word);
    std::vector<std::string> list;
    // "<no entry>" tells a missing word apart from one with no synonyms.
    if (!Base_Load(&r)) return {"<no entry>"};
    for (const SYNONYM& s : r.synonyms) {
        // The synonyms are read in slot order up to the first empty text, so a gap ends the list.
        if (!s.text[0]) break;
        list.push_back(s.text);
    }
    return list;
}

class Thesaurus : public testing::WordBaseFixture {
protected:
    void SetUp() override {
        WordBaseFixture::SetUp();
        // Every test starts with a new, empty base open as xwords.dat in its temporary folder.
        ASSERT_EQ(open_base_file(file("xwords.dat").c_str(), 1), 1) << Base_Error();
    }
    ImportSummary import(const std::string& path) {
        ImportSummary summary;
        std::string error;
        // A failed import is a non-fatal failure showing the error, and the summary is still
        // returned.
        EXPECT_TRUE(importThesaurusFile(path, summary, &error)) << error;
        return summary;
    }
};

TEST_F(Thesaurus, Utf8EntriesBecomeUpperCaseCodePageWordsAndTheMisfitsAreCounted) {
    const ImportSummary s = import(fixture("utf8.dat"));
    EXPECT_EQ(s.words, 3);
    EXPECT_EQ(s.synonyms, 7);
    EXPECT_EQ(s.skippedWords, 2);     // a snowman in the headword, a headword of 47 letters
    EXPECT_EQ(s.skippedSynonyms, 2);  // a snowman, a synonym of 52 letters

    // Notes such as "(generic term)" go, antonyms and repeats are left out.
    EXPECT_EQ(synonymsOf("HUND"),
              (std::vector<std::string>{"K\xD8TER", "VOVSE", "CANINE", "FORF\xD8LGE"}));
    EXPECT_EQ(synonymsOf("gr\xF8n"), (std::vector<std::string>{"GR\xD8NT\xD8J", "GREEN"}));
    EXPECT_EQ(synonymsOf("SHORT"), (std::vector<std::string>{"BRIEF"}));
    BASESTRUCT r = record("HUND");
    ASSERT_EQ(Base_Load(&r), 1);
    EXPECT_STREQ(r.text, "(noun) (verb)");  // the sense labels
    // Imported synonyms get code 0, unlike record's 1, 2, ….
    EXPECT_EQ(r.synonyms[0].code, 0);
}

TEST_F(Thesaurus, TheImportCommandKeepsThePatternIndexInTheBase) {
    luk_base();
    const std::string base = file("xwords.dat");
    // The command writes its output to the two streams given, so /dev/null keeps the test quiet.
    std::FILE* quiet = std::fopen("/dev/null", "w");
    ASSERT_EQ(importThesaurusCommand(fixture("utf8.dat"), base, quiet, quiet), 0);
    std::fclose(quiet);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(base.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT data FROM pattern_index", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The kept blob is parsed on its own, without the search code, to check what the command
    // stored.
    const auto kept = PatternIndex::fromBytes(
        std::string_view(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                         static_cast<std::size_t>(sqlite3_column_bytes(st, 0))));
    sqlite3_finalize(st);
    sqlite3_close(db);
    ASSERT_TRUE(kept);
    // The three imported headwords, in sorted order.
    EXPECT_EQ(kept->words(), (std::vector<std::string>{"GR\xD8N", "HUND", "SHORT"}));
}

TEST_F(Thesaurus, Latin1EntriesAreConvertedAndATruncatedEntryKeepsWhatIsThere) {
    const ImportSummary s = import(fixture("latin1.dat"));
    EXPECT_EQ(s.words, 3);
    EXPECT_EQ(s.synonyms, 6);
    EXPECT_EQ(s.skippedSynonyms, 1);  // a C1 control byte is no letter
    EXPECT_EQ(synonymsOf("AL\xC1"),
              (std::vector<std::string>{"DIOS", "TODOPODEROSO", "JEHOV\xC1", "ALT\xCDSIMO"}));
    // The file stops inside TRUNCATED's entry, and the one synonym read before the end is still
    // saved.
    EXPECT_EQ(synonymsOf("TRUNCATED"), (std::vector<std::string>{"ONLY ONE"}));
    BASESTRUCT r = record("AL\xC1");
    ASSERT_EQ(Base_Load(&r), 1);
    EXPECT_STREQ(r.text, "");  // "-" is no label
}

TEST_F(Thesaurus, AnEntryOfTheBaseKeepsWhatItHoldsAndGainsOnlyTheMissingSynonyms) {
    // This is a hand-made entry with its own text, sources 4 and two synonyms, saved before the
    // import.
    BASESTRUCT r = record("HUND", {"VOVSE", "GRAVHUND"});
    std::strcpy(r.text, "my own text");
    r.sources = 4;
    ASSERT_EQ(Base_Save(&r), 1);
    import(fixture("utf8.dat"));
    // The entry's own synonyms stay first. VOVSE, also in the file, is not repeated, and the new
    // ones follow in file order.
    EXPECT_EQ(synonymsOf("HUND"),
              (std::vector<std::string>{"VOVSE", "GRAVHUND", "K\xD8TER", "CANINE", "FORF\xD8LGE"}));
    ASSERT_EQ(Base_Load(&r), 1);
    EXPECT_STREQ(r.text, "my own text");
    EXPECT_EQ(r.sources, 4u);
    EXPECT_EQ(import(fixture("utf8.dat")).synonyms, 0);  // a second import adds nothing
}

TEST_F(Thesaurus, ThePastTwoHundredthSynonymIsSkippedAndCounted) {
    // The bytes are a whole file: the encoding line, headword many with a count of 1, then one
    // sense line labelled (noun) with 250 terms, s0 to s249.
    std::string bytes = "UTF-8\nmany|1\n(noun)";
    for (int i = 0; i < 250; ++i) bytes += "|s" + std::to_string(i);
    ImportSummary s;
    ASSERT_TRUE(importThesaurus(bytes, s, nullptr));
    // The record keeps 200 synonyms, s0 to s199, and the other 50 are counted as skipped. The last
    // kept is upper-cased to S199.
    EXPECT_EQ(s.synonyms, 200);
    EXPECT_EQ(s.skippedSynonyms, 50);
    EXPECT_EQ(synonymsOf("MANY").back(), "S199");
}

TEST_F(Thesaurus, AnUnknownEncodingIsRefusedAndTheBaseStaysAsItWas) {
    ImportSummary s;
    std::string error;
    // The unknown encoding is refused before any entry is saved, and the message names it.
    EXPECT_FALSE(importThesaurus("KOI8-R\nhund|1\n|kat\n", s, &error));
    EXPECT_NE(error.find("KOI8-R"), std::string::npos) << error;
    EXPECT_EQ(synonymsOf("HUND"), std::vector<std::string>{"<no entry>"});
    std::string missing;
    // A missing file fails, and the error names the path.
    EXPECT_FALSE(importThesaurusFile(file("none.dat"), s, &missing));
    EXPECT_NE(missing.find("none.dat"), std::string::npos);
}

TEST(ThesaurusReader, ReadsCrLfLinesAndStopsOnBadCountsAndTheEnd) {
    // Lines end in CRLF. ab declares 2, so the next two lines are its senses, each a label and
    // then terms. bad has a count that is no number, and last|7 has no lines after it.
    ThesaurusReader reader("ISO8859-1\r\nab|2\r\nx|y|z\r\n|w\r\nbad|zz\r\nlast|7");
    EXPECT_EQ(reader.encoding(), "ISO8859-1");
    ThesaurusEntry e;
    ASSERT_TRUE(reader.next(e));
    EXPECT_EQ(e.headword, "ab");
    ASSERT_EQ(e.senses.size(), 2u);
    EXPECT_EQ(e.senses[0].label, "x");
    EXPECT_EQ(e.senses[0].terms, (std::vector<std::string_view>{"y", "z"}));
    EXPECT_EQ(e.senses[1].terms, (std::vector<std::string_view>{"w"}));
    ASSERT_TRUE(reader.next(e));
    EXPECT_EQ(e.headword, "bad");
    // bad|zz comes back with no senses, and reading goes on with the next headword, last.
    EXPECT_TRUE(e.senses.empty());
    ASSERT_TRUE(reader.next(e));
    EXPECT_EQ(e.headword, "last");
    EXPECT_FALSE(reader.next(e));
    // Empty input gives no entry, just like the end of the text.
    EXPECT_FALSE(ThesaurusReader("").next(e));
}

TEST(ThesaurusText, EncodingsByTheirDeclaredNames) {
    EXPECT_EQ(encodingNamed("utf-8"), ThesaurusEncoding::Utf8);
    EXPECT_EQ(encodingNamed("ISO8859-1"), ThesaurusEncoding::Latin1);
    EXPECT_EQ(encodingNamed("ISO-8859-15"), ThesaurusEncoding::Latin9);
    EXPECT_EQ(encodingNamed("windows-1252"), ThesaurusEncoding::Cp1252);
    EXPECT_EQ(encodingNamed("KOI8-R"), std::nullopt);
    EXPECT_EQ(toCp1252("\xA4", ThesaurusEncoding::Latin9), "\x80");  // the euro sign
    // Latin-1 keeps the byte 0xA4 as it is, while Latin-9 maps it to 0x80.
    EXPECT_EQ(toCp1252("\xA4", ThesaurusEncoding::Latin1), "\xA4");
    EXPECT_EQ(toCp1252("\xE2\x82\xAC", ThesaurusEncoding::Utf8), "\x80");
    EXPECT_EQ(toCp1252("\xC3", ThesaurusEncoding::Utf8), std::nullopt);  // cut UTF-8
    // A tab is refused even when the encoding needs no conversion.
    EXPECT_EQ(toCp1252("a\tb", ThesaurusEncoding::Cp1252), std::nullopt);
}

}  // namespace
}  // namespace words
