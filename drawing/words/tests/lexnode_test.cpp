// The word-base library through its C interface, as the program calls it.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "drawing/words/tests/wordbasefixture.h"

namespace words {
namespace {
using testing::record;

class Lexnode : public testing::WordBaseFixture {
protected:
    // Opens the fixture's xwords.dat with create set, so a missing base is made new and empty.
    void open() { ASSERT_EQ(open_base_file(file("xwords.dat").c_str(), 1), 1) << Base_Error(); }
};

TEST_F(Lexnode, EveryFieldIsStoredAtItsOffsetAndComesBackOnLoad) {
    open();
    // Filled through raw offsets, so a shifted field in the struct would show here.
    std::vector<unsigned char> raw(13248, 0);
    // The offsets give the record's layout over its 13248 bytes. The word is at 0, with two 32-bit
    // fields at 40 and 44. There are 200 synonym slots of 41 bytes from 48, each 40 bytes of text
    // and one more byte. The text starts at 8248, four 200-byte fields at 12248, and the
    // inflexions run from 13048 to the end.
    std::memcpy(&raw[0], "hund", 4);
    const std::uint32_t grammar = 0x80000005, sources = 0x00010002;
    std::memcpy(&raw[40], &grammar, 4);
    std::memcpy(&raw[44], &sources, 4);
    std::memcpy(&raw[48], "K\xD8TER", 5);
    // This is the byte after the first synonym's 40 text bytes; the next value goes in the same
    // byte of the second slot, 41 bytes on.
    raw[48 + 40] = 7;
    std::memcpy(&raw[48 + 41], "VOV", 3);
    raw[48 + 41 + 40] = 99;
    std::memcpy(&raw[8248], "A free text", 11);
    // Only the fourth of the 200-byte fields is set, so the other three must come back as zeros.
    std::memcpy(&raw[12248 + 3 * 200], "fourth", 6);
    std::memcpy(&raw[13048], "-en, -e", 7);
    ASSERT_EQ(Base_Save(reinterpret_cast<BASESTRUCT*>(raw.data())), 1) << Base_Error();

    // The key here is mixed case while the stored word is upper case, so the lookup ignores case.
    BASESTRUCT r = record("Hund");
    ASSERT_EQ(Base_Load(&r), 1);
    const auto* back = reinterpret_cast<const unsigned char*>(&r);
    raw[0] = 'H', raw[1] = 'U', raw[2] = 'N', raw[3] = 'D';  // stored in upper case
    // Every byte must match, the zeros included, so nothing unset comes back filled.
    EXPECT_EQ(std::memcmp(back, raw.data(), raw.size()), 0);
}

TEST_F(Lexnode, SaveReplacesDeleteRemovesAndAMissingWordLeavesTheRecordAlone) {
    open();
    BASESTRUCT r = record("kat", {"MIS", "KILLING"});
    ASSERT_EQ(Base_Save(&r), 1);
    // Saving KAT again replaces the whole entry, so the second synonym from the first save must be
    // gone.
    r = record("KAT", {"MIS"});
    std::strcpy(r.text, "replaced");
    ASSERT_EQ(Base_Save(&r), 1);

    BASESTRUCT loaded = record("Kat");
    ASSERT_EQ(Base_Load(&loaded), 1);
    EXPECT_STREQ(loaded.word, "KAT");
    EXPECT_STREQ(loaded.synonyms[0].text, "MIS");
    EXPECT_STREQ(loaded.synonyms[1].text, "");
    EXPECT_STREQ(loaded.text, "replaced");

    ASSERT_EQ(Base_Delete(&loaded), 1);
    BASESTRUCT missing = record("KAT");
    std::strcpy(missing.inflexions, "kept");
    // A missing word returns 0 but leaves the error code at OK and the record untouched, down to
    // its lower-case inflexions.
    EXPECT_EQ(Base_Load(&missing), 0);
    EXPECT_EQ(Base_ErrorCode(), LEXNODE_OK) << "no entry is no failure";
    EXPECT_STREQ(Base_Error(), "");
    EXPECT_STREQ(missing.word, "KAT");
    EXPECT_STREQ(missing.inflexions, "kept");

    BASESTRUCT nameless = record("");
    // A record with an empty word is refused.
    EXPECT_EQ(Base_Save(&nameless), 0);
}

TEST_F(Lexnode, FieldsWithoutTheirNulAndSynonymsAfterAnEmptyOneAreCut) {
    open();
    BASESTRUCT r = record("");
    // Each field is filled to its end with no NUL. The loads below show that a save keeps one less
    // than the field size: 39, 3999 and 199 characters.
    std::memset(r.word, 'A', sizeof r.word);
    std::memset(r.synonyms[0].text, 'B', sizeof r.synonyms[0].text);
    // record("") leaves synonym 1 empty, so this third synonym follows an empty one and is not
    // stored.
    std::strcpy(r.synonyms[2].text, "AFTER THE END");
    std::memset(r.text, 'x', sizeof r.text);
    std::memset(r.inflexions, 'y', sizeof r.inflexions);
    ASSERT_EQ(Base_Save(&r), 1);
    BASESTRUCT back = record(std::string(39, 'A').c_str());
    ASSERT_EQ(Base_Load(&back), 1);
    EXPECT_EQ(std::string(back.word), std::string(39, 'A'));
    EXPECT_EQ(std::string(back.synonyms[0].text), std::string(39, 'B'));
    EXPECT_STREQ(back.synonyms[2].text, "");
    EXPECT_EQ(std::strlen(back.text), 3999u);
    EXPECT_EQ(std::strlen(back.inflexions), 199u);
}

TEST_F(Lexnode, NextAndPreviousFollowWordOrderAndStopAtBothEnds) {
    open();
    // Entries are kept in byte order of the upper-cased words. So 0xC5 and 0xC6 sort after ZEBRA,
    // and "and", saved in lower case, comes first as AND.
    for (const char* w : {"\xC6RE", "BIL", "and", "ZEBRA", "\xC5"}) {  // ÆRE, Å
        BASESTRUCT r = record(w);
        ASSERT_EQ(Base_Save(&r), 1);
    }
    const std::vector<std::string> order = {"AND", "BIL", "ZEBRA", "\xC5", "\xC6RE"};
    // An empty word starts the walk before the first entry going forward, and after the last going
    // back.
    BASESTRUCT r = record("");
    std::vector<std::string> forward;
    while (Base_Naste(&r)) forward.push_back(r.word);
    EXPECT_EQ(forward, order);
    EXPECT_STREQ(r.word, "\xC6RE");  // 0 leaves the last entry in the record

    r = record("");
    std::vector<std::string> backward;
    while (Base_Forrige(&r)) backward.push_back(r.word);
    EXPECT_EQ(backward, std::vector<std::string>(order.rbegin(), order.rend()));

    // C falls between BIL and ZEBRA in byte order.
    r = record("C");  // not a word of the base: its neighbours still follow
    ASSERT_EQ(Base_Naste(&r), 1);
    EXPECT_STREQ(r.word, "ZEBRA");
    r = record("C");
    ASSERT_EQ(Base_Forrige(&r), 1);
    EXPECT_STREQ(r.word, "BIL");
}

TEST_F(Lexnode, AFileThatIsNotAWordBaseIsRefusedAndLeftUnchanged) {
    const std::string text = file("xwords.dat");
    write(text, "word list\r\nHUND\r\n");
    const std::string other = file("other.dat");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // This is an SQLite database with a table of its own, so being a database is not enough to
    // pass as a word base.
    sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string otherBytes = read(other);

    // Create is set, yet both files must be refused and keep their exact bytes.
    for (const std::string& path : {text, other}) {
        EXPECT_EQ(open_base_file(path.c_str(), 1), 0) << path;
        EXPECT_NE(std::string(Base_Error()).find("is not a word base"), std::string::npos);
        BASESTRUCT r = record("HUND");
        EXPECT_EQ(Base_Save(&r), 0);
    }
    EXPECT_EQ(read(text), "word list\r\nHUND\r\n");
    EXPECT_EQ(read(other), otherBytes);
}

// A file that is not a whole base, as a full disk or a cut copy leaves it, is refused with
// one plain message, whether a missing base would be created or not, and never replaced.
TEST_F(Lexnode, AFileThatIsNotAWholeBaseIsRefusedPlainlyAndNeverReplaced) {
    open();
    // Forty entries with 300-byte texts make the file large enough that its first half still holds
    // whole leading parts of the base.
    for (int i = 0; i < 40; ++i) {
        BASESTRUCT r = record(("WORD" + std::to_string(i)).c_str(), {"ALPHA", "BRAVO"});
        std::memset(r.text, 'x', 300);
        ASSERT_EQ(Base_Save(&r), 1) << Base_Error();
    }
    luk_base();
    const std::string whole = read(file("xwords.dat"));
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
        int code;
    } cases[] = {
        {"empty", "", "is an empty file; it was left as it is", LEXNODE_DAMAGED},
        {"cut in its header", whole.substr(0, 60),
         "is damaged: the file is cut short after 60 bytes", LEXNODE_DAMAGED},
        {"cut after its first pages", whole.substr(0, whole.size() / 2),
         "is damaged: the file is cut short after", LEXNODE_DAMAGED},
        {"text", "word list\r\n", "is not a word base; it was left unchanged", LEXNODE_FAILED},
    };
    const std::string path = file("cut.dat");
    for (const auto& c : cases) {
        // Each case is tried both when a missing base would be created and when it would not; the
        // refusal and its message must not differ.
        for (int create : {1, 0}) {
            write(path, c.bytes);
            EXPECT_EQ(open_base_file(path.c_str(), create), 0) << c.name;
            const std::string error = Base_Error();
            EXPECT_NE(error.find(path + " " + c.says), std::string::npos)
                << c.name << ": " << error;
            EXPECT_EQ(Base_ErrorCode(), c.code) << c.name;
            EXPECT_EQ(error.find("cannot find"), std::string::npos) << error;
            // A second search for "left", from just past the first, must find nothing, so the
            // message says only once what was left.
            EXPECT_EQ(error.find("left", error.find("left") + 1), std::string::npos)
                << "one sentence: " << error;
            BASESTRUCT r = record("HUND");
            EXPECT_EQ(Base_Save(&r), 0) << c.name;
            // The file must keep its exact bytes, the empty one included.
            EXPECT_EQ(read(path), c.bytes) << c.name;
        }
    }

    // The program's own start: an empty base of the working directory stays as it is.
    std::filesystem::create_directory(file("start"));
    write(file("start/XWORDS.DAT"), "");
    testing::ScopedWorkingDirectory inFolder(file("start"));
    // open_base takes XWORDS.DAT from the working directory, which inFolder has switched to start.
    open_base();
    EXPECT_NE(std::string(Base_Error()).find("is an empty file"), std::string::npos)
        << Base_Error();
    BASESTRUCT r = record("HUND");
    EXPECT_EQ(Base_Save(&r), 0);
    EXPECT_EQ(read(file("start/XWORDS.DAT")), "");
}

TEST_F(Lexnode, ADamagedBaseFailsEveryCallAsDamagedAndIsNeverWritten) {
    const std::string path = file("xwords.dat");
    const std::string damaged = testing::makeDamagedBase(path);
    // makeDamagedBase returns the file's bytes, compared at the end to show nothing was written.
    // The open still succeeds, and the damage shows only on the calls.
    ASSERT_EQ(open_base_file(path.c_str(), 0), 1) << "the header still reads: " << Base_Error();
    const struct {
        const char* name;
        int (*call)(BASESTRUCT*);
        const char* word;
    } calls[] = {{"load", Base_Load, "H\xD8NS"},
                 {"next", Base_Naste, "HUND"},
                 {"previous", Base_Forrige, ""},
                 {"save", Base_Save, "HUND"},
                 {"delete", Base_Delete, "WORD7"}};
    // Every call must fail as damaged and leave the record's word as given, whether it reads or
    // writes and whatever word it names.
    for (const auto& c : calls) {
        BASESTRUCT r = record(c.word);
        EXPECT_EQ(c.call(&r), 0) << c.name;
        EXPECT_EQ(Base_ErrorCode(), LEXNODE_DAMAGED) << c.name << ": " << Base_Error();
        EXPECT_NE(std::string(Base_Error()).find("is damaged"), std::string::npos) << c.name;
        EXPECT_STREQ(r.word, c.word) << c.name << ": the record stays as it was";
    }
    BASESTRUCT r = record("H\xD8NS");
    Base_Load(&r);
    // The record's 0xD8 byte appears in the message as its two-byte UTF-8 form, and the message
    // must begin with the failed lookup.
    EXPECT_EQ(std::string(Base_Error()).find("cannot look up H\xC3\x98NS"), 0u)
        << "messages are UTF-8: " << Base_Error();
    char status[LEXNODE_STATUS_SIZE] = "";
    Giv_Status(status);
    // The status report names the damage as well.
    EXPECT_NE(std::string(status).find("is damaged"), std::string::npos) << status;
    luk_base();
    EXPECT_EQ(read(path), damaged);
}

TEST_F(Lexnode, AMissingBaseIsCreatedEmptyUnlessOnlyOpeningWasAsked) {
    // With create 0, a missing file is neither opened nor made.
    EXPECT_EQ(open_base_file(file("none.dat").c_str(), 0), 0);
    EXPECT_FALSE(std::filesystem::exists(file("none.dat")));
    open();
    BASESTRUCT r = record("");
    // A new base is empty: next from the empty word finds nothing.
    EXPECT_EQ(Base_Naste(&r), 0);
    luk_base();
    EXPECT_EQ(open_base_file(file("xwords.dat").c_str(), 0), 1) << Base_Error();
}

TEST_F(Lexnode, StatusLinesAreAppendedAndCutToTheBuffer) {
    open();
    BASESTRUCT r = record("HUND", {"K\xD8TER", "VOV"});
    Base_Save(&r);
    // Giv_Status appends its lines after the text already in the buffer.
    char text[LEXNODE_STATUS_SIZE] = "Percent memory used: 12\n";
    Giv_Status(text);
    const std::string status = text;
    EXPECT_EQ(status.rfind("Percent memory used: 12\nWord base: " + file("xwords.dat") + "\n", 0),
              0u)
        << status;
    // One word with two synonyms counts as Words: 1 and Synonyms: 2.
    EXPECT_NE(status.find("Words: 1\nSynonyms: 2\nSize: "), std::string::npos) << status;

    // Only one character of room is left, so the appended lines must be cut. The text then fills
    // the buffer up to its final NUL, a length of LEXNODE_STATUS_SIZE - 1.
    std::memset(text, 'x', sizeof text - 2);
    text[sizeof text - 2] = '\0';
    Giv_Status(text);
    EXPECT_EQ(std::strlen(text), sizeof text - 1);
}

// Another program holds a write transaction; the hook sees each step of the wait and its end.
struct LockWait {
    // A second connection to the same file, used to hold and release the write lock.
    sqlite3* other = nullptr;
    int steps = 0;
    int ends = 0;
    int releaseAfter = 0;  // steps; 0 never
};

// The hook is called with waiting nonzero at each step of a wait and with zero once when the wait
// ends. On the step equal to releaseAfter, it rolls back the other connection's transaction so the
// waiting call can go on.
void countWaitSteps(void* context, int waiting) {
    auto& wait = *static_cast<LockWait*>(context);
    if (!waiting) {
        ++wait.ends;
        return;
    }
    if (++wait.steps == wait.releaseAfter)
        sqlite3_exec(wait.other, "ROLLBACK", nullptr, nullptr, nullptr);
}

TEST_F(Lexnode, ACallWaitsForAnotherProgramsLockInStepsAndThenSaysItHoldsTheBase) {
    open();
    LockWait wait;
    ASSERT_EQ(sqlite3_open(file("xwords.dat").c_str(), &wait.other), SQLITE_OK);
    Base_SetWaitHook(countWaitSteps, &wait);

    wait.releaseAfter = 3;
    // BEGIN IMMEDIATE takes the write lock at once, so the save that follows has to wait.
    ASSERT_EQ(sqlite3_exec(wait.other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    BASESTRUCT r = record("HUND", {"VOVSE"});
    EXPECT_EQ(Base_Save(&r), 1) << Base_Error();
    // The lock is released during the third step, so the save goes through after exactly three
    // steps and one end.
    EXPECT_EQ(wait.steps, 3);
    EXPECT_EQ(wait.ends, 1);

    // This keeps the open connection but zeroes the counters and releaseAfter, so this time the
    // lock is never released.
    wait = LockWait{wait.other};
    ASSERT_EQ(sqlite3_exec(wait.other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The delete gives up after its full wait, fails as busy and reports the end of the wait once.
    EXPECT_EQ(Base_Delete(&r), 0);
    EXPECT_EQ(Base_ErrorCode(), LEXNODE_BUSY);
    EXPECT_EQ(std::string(Base_Error()),
              "cannot delete HUND: another program holds the word base locked; nothing was "
              "changed");
    // About 5 s in steps of about 40 ms.
    EXPECT_GT(wait.steps, 25);
    EXPECT_EQ(wait.ends, 1);
    sqlite3_exec(wait.other, "ROLLBACK", nullptr, nullptr, nullptr);

    wait.steps = 0;
    // With the lock gone, the load needs no wait: no steps, and ends stays at 1.
    EXPECT_EQ(Base_Load(&r), 1);
    EXPECT_EQ(wait.steps, 0);
    EXPECT_EQ(wait.ends, 1) << "a call that did not wait does not end a wait";
    Base_SetWaitHook(nullptr, nullptr);
    sqlite3_close(wait.other);
}

// A child saves entries one by one and reports each completed save down a pipe; it is killed
// with SIGKILL in the middle of its saves. The base must open and hold every reported save
// whole, and nothing half-written.
TEST_F(Lexnode, AProcessKilledBetweenSavesLeavesEveryCompletedSave) {
    const std::string path = file("xwords.dat");
    int pipeEnds[2];
    // The pipe carries the index of each save the child finished; the parent counts them.
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Exit codes 3, 4 and 5 mark the child's own failures. Only a kill by signal shows it was
        // still saving when stopped.
        if (!open_base_file(path.c_str(), 1)) ::_exit(3);
        for (int i = 0;; ++i) {
            char word[16];
            // Six zero-padded digits make byte order match save order, so the walk afterwards
            // meets W000000, W000001 and so on in turn.
            std::snprintf(word, sizeof word, "W%06d", i);
            BASESTRUCT r = record(word, {word, "SECOND", "THIRD"});
            std::memset(r.text, 'T', 3000);
            if (!Base_Save(&r)) ::_exit(4);
            if (::write(pipeEnds[1], &i, sizeof i) != sizeof i) ::_exit(5);
        }
    }
    ::close(pipeEnds[1]);
    int done = -1, got = 0;
    while (got < 40 && ::read(pipeEnds[0], &done, sizeof done) == sizeof done) ++got;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own: " << WEXITSTATUS(status);
    ASSERT_EQ(got, 40);

    ASSERT_EQ(open_base_file(path.c_str(), 0), 1) << Base_Error();
    BASESTRUCT r = record("");
    int count = 0;
    // Entries must run without a gap from W000000, each with every field whole. A save cut by the
    // kill is either there whole or absent.
    while (Base_Naste(&r)) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "W%06d", count++);
        EXPECT_STREQ(r.word, expected);
        EXPECT_STREQ(r.synonyms[0].text, expected);
        EXPECT_STREQ(r.synonyms[2].text, "THIRD");
        EXPECT_EQ(std::strlen(r.text), 3000u);
    }
    // done is the last reported index, 39 here, so at least 40 entries must remain. More may, from
    // saves finished but not yet reported.
    EXPECT_GE(count, done + 1);
}

}  // namespace
}  // namespace words
