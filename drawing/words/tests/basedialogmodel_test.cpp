// SymBase and the word dialog's rules, driven through the message recorder.
#include "drawing/words/basedialogmodel.h"

#include <sqlite3.h>

#include <cstdio>

#include "drawing/words/tests/wordbasefixture.h"
#include "platform/messages.h"

namespace words {
namespace {
using platform::Answer;
using testing::record;

// A working directory with name lists and a word base, as the installed program has.
class WordDialog : public testing::WordBaseInWorkingDirectory {
protected:
    // Writes the three name lists, with CRLF line ends, before each test; the SymBase made in
    // start() reads them.
    void SetUp() override {
        WordBaseInWorkingDirectory::SetUp();
        write("ordkilde.hac", "Dictionary\r\nThesaurus\r\nOwn collection\r\n");
        write("grammar.hac", "Noun\r\nVerb\r\n");
        write("synkilde.hac", "Dictionary\r\nNewspaper\r\n");
    }
    void TearDown() override {
        // The SymBase goes first, so the base is closed and the library released before the
        // fixture's own teardown runs.
        base.reset();
        WordBaseInWorkingDirectory::TearDown();
    }
    // Starts the program's side on a base holding `entries`.
    void start(std::initializer_list<BASESTRUCT> entries = {}) {
        // The SymBase opens the base first; the entries are then saved straight through Base_Save,
        // not through the dialog.
        base = std::make_unique<SymBase>();
        for (BASESTRUCT e : entries) ASSERT_EQ(Base_Save(&e), 1);
    }
    // Reads a word back from the base as "text/code" strings, one for each non-empty synonym slot;
    // a word without an entry gives an empty list.
    static std::vector<std::string> saved(const char* word) {
        BASESTRUCT r = record(word);
        std::vector<std::string> list;
        if (!Base_Load(&r)) return list;
        for (const SYNONYM& s : r.synonyms)
            if (s.text[0]) list.push_back(std::string(s.text) + "/" + std::to_string(s.code));
        return list;
    }

    platform::MessageRecorder recorder;
    platform::ScopedMessageService useRecorder{recorder};
    std::unique_ptr<SymBase> base;
};

TEST_F(WordDialog, SaveTakesTheCodeFromTheTextsEndAndStoresTheSortedList) {
    start({record("HUND", {"VOVSE"})});  // VOVSE with code 1
    base->LookUpWord("HUND");
    BaseDialogModel dialog(*base);
    dialog.setWord("hund");
    // Trailing digits give a code whether or not a space comes before them, and an all-digit text
    // gets none. The field list keeps the texts as typed, sorted, and VOVSE is not added a second
    // time because it is already listed.
    for (const char* typed : {"K\xF8TER 5 ", "BASSET", "42", "VOVSE", "M\xC6R7", "bidder"}) {
        dialog.fields.synonymEdit = typed;
        dialog.addSynonym();
    }
    dialog.fields.synonymEdit = "  ";
    dialog.addSynonym();  // an empty item would end the list
    EXPECT_EQ(
        dialog.fields.synonyms,
        (std::vector<std::string>{"42", "BASSET", "bidder", "K\xF8TER 5 ", "M\xC6R7", "VOVSE"}));
    // Only the save splits the codes off, so the stored texts lose their digits and trailing
    // spaces, as the expected list shows.
    dialog.save();
    EXPECT_TRUE(recorder.shown.empty());
    // "42" keeps entry 0's old code; VOVSE, saved again, keeps its code 1.
    EXPECT_EQ(saved("HUND"), (std::vector<std::string>{"42/1", "BASSET/0", "bidder/0", "K\xF8TER/5",
                                                       "M\xC6R/7", "VOVSE/1"}));
    EXPECT_EQ(dialog.fields.word, "HUND") << "the dialog stays as it is";
}

TEST_F(WordDialog, SynonymsShownFromTheRecordAreSavedAsTheyAreOnlyTypedOnesGiveACode) {
    // Imported texts that end in digits, with codes 1, 2 and 3.
    start({record("ATTACK", {"9/11", "SEPTEMBER 11", "SYN001"})});
    base->LookUpWord("ATTACK");
    BaseDialogModel dialog(*base);
    // A save right after the look-up stores the record's texts unsplit, so 9/11 keeps its digits
    // and its code 1.
    EXPECT_TRUE(dialog.save());
    EXPECT_EQ(saved("ATTACK"), (std::vector<std::string>{"9/11/1", "SEPTEMBER 11/2", "SYN001/3"}));

    dialog.fields.synonymEdit = "RAID 4";
    dialog.addSynonym();
    recorder.answers = {Answer::Yes};
    // After the Yes deletes it, SYN001 added again counts as typed text: its 001 becomes code 1
    // and the stored text is SYN.
    dialog.fields.synonymEdit = "SYN001";
    dialog.deleteSynonym();
    dialog.addSynonym();  // typed in again: its digits are a code now
    EXPECT_TRUE(dialog.save());
    EXPECT_EQ(saved("ATTACK"),
              (std::vector<std::string>{"9/11/1", "RAID/4", "SEPTEMBER 11/2", "SYN/1"}));

    // Browsing shows the record again; its texts are kept once more.
    dialog.previous();
    dialog.next();
    EXPECT_TRUE(dialog.save());
    EXPECT_EQ(saved("ATTACK"),
              (std::vector<std::string>{"9/11/1", "RAID/4", "SEPTEMBER 11/2", "SYN/1"}));
}

TEST_F(WordDialog, SplittingTheCodeOffASynonym) {
    struct Case {
        const char* typed;
        const char* text;
        bool hasCode;
        int code;
    } cases[] = {
        {"HUND 5", "HUND", true, 5},      {"HUND", "HUND", false, 0}, {"HUND5", "HUND", true, 5},
        {"HUND  12  ", "HUND", true, 12}, {"123", "123", false, 0},   {"", "", false, 0},
        {"A 300", "A", true, 300 % 256},
    };
    // 300 does not fit a byte code and wraps to 300 % 256 = 44; "123" is all digits, so it stays
    // text with no code.
    for (const Case& c : cases) {
        const auto s = splitSynonymCode(c.typed);
        EXPECT_EQ(s.text, c.text) << c.typed;
        EXPECT_EQ(s.hasCode, c.hasCode) << c.typed;
        EXPECT_EQ(s.code, c.code) << c.typed;
    }
}

TEST_F(WordDialog, BrowsingPastTheLastEntryEmptiesTheDialogAndTheRecord) {
    start({record("AND", {"ALSO"}), record("BIL", {"VOGN"})});
    BaseDialogModel dialog(*base);
    // next from the empty start loads the first entry; a next past BIL empties both the fields and
    // the shared record.
    dialog.next();
    EXPECT_EQ(dialog.fields.word, "AND");
    dialog.next();
    EXPECT_EQ(dialog.fields.word, "BIL");
    EXPECT_EQ(dialog.fields.synonyms, std::vector<std::string>{"VOGN"});
    dialog.next();
    EXPECT_EQ(dialog.fields.word, "");
    EXPECT_TRUE(dialog.fields.synonyms.empty());
    EXPECT_STREQ(base->record().word, "");
    dialog.previous();  // from the empty record: the last entry
    EXPECT_EQ(dialog.fields.word, "BIL");
    // From BIL, two steps back pass AND and reach the empty record again.
    dialog.previous();
    dialog.previous();
    EXPECT_EQ(dialog.fields.word, "");
}

TEST_F(WordDialog, TheDialogOpensOnTheWordLastLookedUp) {
    BASESTRUCT hund = record("HUND", {"VOVSE", "K\xD8TER"});
    std::strcpy(hund.text, "Barks.");
    std::strcpy(hund.inflexions, "-en, -e");
    start({hund});
    base->LookUpWord("HUND");
    // The model takes its fields from the shared record, which the LookUpWord just before filled;
    // the synonyms show sorted.
    BaseDialogModel dialog(*base);
    EXPECT_EQ(dialog.fields.word, "HUND");
    EXPECT_EQ(dialog.fields.synonyms, (std::vector<std::string>{"K\xD8TER", "VOVSE"}));
    EXPECT_EQ(dialog.fields.text, "Barks.");
    EXPECT_EQ(dialog.fields.inflexions, "-en, -e");

    dialog.setWord("kat");  // not in the base: the dialog shows the bare word
    dialog.search();
    EXPECT_EQ(dialog.fields.word, "KAT");
    EXPECT_TRUE(dialog.fields.synonyms.empty());
    EXPECT_EQ(dialog.fields.text, "");
}

TEST_F(WordDialog, TheHiddenListsCarryTheMarksThroughASave) {
    BASESTRUCT hund = record("HUND");
    // Index 0 of each shown list is "Ukendt", and bit n goes with entry n - 1. So bits 3 and 4
    // (mask 24) select Thesaurus and Own collection at indexes 2 and 3, and bit 2 selects Noun at
    // index 1.
    hund.sources = (1u << 3) | (1u << 4);  // Thesaurus, Own collection
    hund.grammar = 1u << 2;                // Noun
    start({hund});
    base->LookUpWord("HUND");
    BaseDialogModel dialog(*base);
    EXPECT_EQ(dialog.fields.wordSourceNames,
              (std::vector<std::string>{"Ukendt", "Dictionary", "Thesaurus", "Own collection"}));
    EXPECT_EQ(dialog.fields.wordSourceSelected, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(dialog.fields.grammarSelected, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(dialog.fields.synonymSourceNames,
              (std::vector<std::string>{"Ukendt", "Dictionary", "Newspaper"}));
    // The save writes the marks back from the selections, and the reloaded masks match the ones
    // first stored.
    dialog.save();
    BASESTRUCT back = record("HUND");
    ASSERT_EQ(Base_Load(&back), 1);
    EXPECT_EQ(back.sources, hund.sources);
    EXPECT_EQ(back.grammar, hund.grammar);
}

TEST_F(WordDialog, DeletingAWordOrASynonymAsksFirst) {
    start({record("HUND", {"VOVSE", "K\xD8TER"})});
    base->LookUpWord("HUND");
    BaseDialogModel dialog(*base);
    // The answers come in order: No and then Yes for the synonym, then No and then Yes for the
    // word.
    recorder.answers = {Answer::No, Answer::Yes, Answer::No, Answer::Yes};

    dialog.fields.synonymEdit = "VOVSE";
    dialog.deleteSynonym();
    EXPECT_EQ(dialog.fields.synonyms.size(), 2u);
    dialog.deleteSynonym();
    EXPECT_EQ(dialog.fields.synonyms, std::vector<std::string>{"K\xD8TER"});
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].text, "VOVSE");
    EXPECT_EQ(recorder.shown[0].caption, "Do you want to delete ?");
    EXPECT_EQ(recorder.shown[0].buttons, platform::Buttons::YesNo);

    dialog.deleteWord();
    EXPECT_EQ(saved("HUND").size(), 2u) << "No changes nothing";
    dialog.deleteWord();
    EXPECT_TRUE(saved("HUND").empty());
    EXPECT_EQ(dialog.fields.word, "");
    ASSERT_EQ(recorder.shown.size(), 4u);
    EXPECT_EQ(recorder.shown[3].text, "Do you want to delete the word\n >>HUND<<");
    EXPECT_EQ(recorder.shown[3].caption, "Warning");
    EXPECT_EQ(recorder.shown[3].icon, platform::Icon::Question);
}

TEST_F(WordDialog, InformationShowsMemoryARuleAndTheBasesStatus) {
    start({record("HUND", {"VOVSE"})});
    const std::string text = base->information();
    // rfind at position 0 checks that the text starts with the memory line.
    EXPECT_EQ(text.rfind("Percent memory used: ", 0), 0u) << text;
    EXPECT_NE(text.find("\n---------------------------------------\nWord base: "),
              std::string::npos)
        << text;
    // The counts come from the base's status: one word with one synonym.
    EXPECT_NE(text.find("Words: 1\nSynonyms: 1\n"), std::string::npos) << text;
    base->showInformation();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].caption, "Inform");
    EXPECT_EQ(recorder.shown[0].buttons, platform::Buttons::Ok);
}

TEST_F(WordDialog, AFileThatIsNotAWordBaseIsReportedAndTheProgramGoesOn) {
    // The file has the base's name but is not a base; start reports it once and leaves its bytes
    // as they were.
    write("XWORDS.DAT", "not a base");
    start();
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_NE(recorder.shown[0].text.find("is not a word base"), std::string::npos);
    EXPECT_EQ(read("XWORDS.DAT"), "not a base");
    BaseDialogModel dialog(*base);
    dialog.setWord("HUND");
    // With no base open, the save stores nothing and shows a second message.
    dialog.save();
    EXPECT_EQ(recorder.shown.size(), 2u) << "a save that stores nothing says so";
}

TEST_F(WordDialog, TheListHoldsTwoHundredSynonymsAndASaveNeverCutsIt) {
    BASESTRUCT full = record("HUND");
    // All LEXNODE_SYNONYMS slots are filled, and each text ends in X, so none gets a code.
    for (int i = 0; i < LEXNODE_SYNONYMS; ++i)
        std::snprintf(full.synonyms[i].text, sizeof full.synonyms[i].text, "S%03dX", i);
    start({full});
    base->LookUpWord("HUND");
    BaseDialogModel dialog(*base);
    ASSERT_EQ(dialog.fields.synonyms.size(), 200u);

    dialog.fields.synonymEdit = "NEW";
    // A 201st synonym is refused with the too-many text, which names 200, and the list stays full.
    dialog.addSynonym();
    EXPECT_EQ(dialog.fields.synonyms.size(), 200u) << "the dialog keeps what it has";
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text, tooManySynonymsText());
    EXPECT_NE(recorder.shown[0].text.find("200"), std::string::npos);
    dialog.save();
    EXPECT_EQ(recorder.shown.size(), 1u);
    const auto stored = saved("HUND");
    ASSERT_EQ(stored.size(), 200u);
    // All 200 entries are stored, and in sorted order S199X comes last, with code 0.
    EXPECT_EQ(stored.back(), "S199X/0");

    // Lists the record cannot hold are refused whole, not stored cut.
    const std::vector<std::string> fitting = dialog.fields.synonyms;
    auto tooMany = fitting;
    // These are two lists the record cannot hold: one with 202 entries, and one with a 40-letter
    // text before its code. list[5] in the messages tells them apart.
    tooMany.insert(tooMany.begin(), {"A1", "A2"});
    auto tooLong = fitting;
    tooLong[5] = std::string(40, 'L') + " 3";
    for (const auto& list : {tooMany, tooLong}) {
        dialog.fields.synonyms = list;
        recorder.shown.clear();
        dialog.save();
        ASSERT_EQ(recorder.shown.size(), 1u) << list[5];
        EXPECT_NE(recorder.shown[0].text.find("Nothing was saved."), std::string::npos);
        // Each refusal leaves the stored entry as the full save made it.
        EXPECT_EQ(saved("HUND"), stored);
        EXPECT_EQ(dialog.fields.synonyms, list) << "the dialog keeps what it has";
    }
}

TEST_F(WordDialog, AddAndDeleteTakeTheTypedTextBesideSynonymsItBegins) {
    start({record("KAT", {"CANID", "kat"})});
    base->LookUpWord("KAT");
    BaseDialogModel dialog(*base);
    // "CAN" and "ka" begin listed synonyms, and "Kat" differs from "kat" only in case; each is
    // added as typed.
    for (const char* typed : {"CAN", "ka", "Kat"}) {
        dialog.fields.synonymEdit = typed;
        dialog.addSynonym();
    }
    EXPECT_EQ(dialog.fields.synonyms,
              (std::vector<std::string>{"CAN", "CANID", "ka", "Kat", "kat"}));
    recorder.answers = {Answer::Yes};
    dialog.fields.synonymEdit = "ka";
    // Only the exact "ka" goes, while "Kat" and "kat" stay.
    dialog.deleteSynonym();
    EXPECT_EQ(dialog.fields.synonyms, (std::vector<std::string>{"CAN", "CANID", "Kat", "kat"}));
}

TEST_F(WordDialog, DeletingAWordTheBaseHasLockedIsReportedAndTheDialogKeepsIt) {
    // The literal is split so the hex escape ends before the F; written in one piece, the F would
    // be read as part of the escape.
    start(
        {record("B\xD8"
                "F",
                {"STEAK"})});
    base->LookUpWord(
        "B\xD8"
        "F");
    BaseDialogModel dialog(*base);
    // Another program holding a write transaction on the base.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file("xwords.dat").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE gives the other connection the write lock, so the delete cannot write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    recorder.answers = {Answer::Yes};
    dialog.deleteWord();
    // There are two messages: the question, answered Yes, and then the report that the delete
    // failed. The fields and the shared record keep the word.
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[1].caption, "Word database");
    EXPECT_NE(recorder.shown[1].text.find("cannot delete B\xD8"
                                          "F: another program holds the word base locked"),
              std::string::npos)
        << recorder.shown[1].text;
    EXPECT_EQ(dialog.fields.word,
              "B\xD8"
              "F");
    EXPECT_EQ(dialog.fields.synonyms, std::vector<std::string>{"STEAK"});
    EXPECT_STREQ(base->record().word,
                 "B\xD8"
                 "F");

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once the lock is gone, the entry is still there, with its synonym at code 1.
    EXPECT_EQ(saved("B\xD8"
                    "F"),
              std::vector<std::string>{"STEAK/1"});
}

TEST_F(WordDialog, ADamagedBaseIsReportedAndTheDialogKeepsWhatItShows) {
    // makeDamagedBase returns the file's bytes, which are compared again after the base is closed.
    const std::string damaged = testing::makeDamagedBase(file("xwords.dat"));
    start();
    EXPECT_TRUE(recorder.shown.empty()) << "the header still reads";
    // The look-up fails and shows a message saying "is damaged".
    EXPECT_FALSE(base->LookUpWord("HUND"));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_NE(recorder.shown[0].text.find("is damaged"), std::string::npos);

    BaseDialogModel dialog(*base);
    dialog.setWord("HUND");
    dialog.fields.synonyms = {"VOVSE"};
    using Step = void (BaseDialogModel::*)();
    // search, next and previous each meet the damage, show one message and leave the fields as
    // they were: 1 + 3 = 4 messages.
    for (Step step :
         {&BaseDialogModel::search, &BaseDialogModel::next, &BaseDialogModel::previous}) {
        (dialog.*step)();
        EXPECT_EQ(dialog.fields.word, "HUND");
        EXPECT_EQ(dialog.fields.synonyms, std::vector<std::string>{"VOVSE"});
    }
    EXPECT_EQ(recorder.shown.size(), 4u);
    // Closing the base must leave the damaged file unchanged.
    base.reset();
    EXPECT_EQ(read(file("xwords.dat")), damaged);
}

}  // namespace
}  // namespace words
