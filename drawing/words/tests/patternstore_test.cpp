// The pattern index kept inside the word base file: built on first use, read on reopen, right
// after saves and deletes through the library.
#include "drawing/words/patternstore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "drawing/words/tests/wordbasefixture.h"

namespace words {
namespace {
using testing::record;

class PatternStore : public testing::WordBaseFixture {
protected:
    // A base as the library makes it, without a kept index.
    void makeBase(std::initializer_list<const char*> words) {
        // Opening with 1 as the second argument is expected to succeed on a new path. A fatal
        // ASSERT inside a void helper returns only from the helper, so the calling test goes on
        // after a failure here.
        ASSERT_EQ(open_base_file(base.c_str(), 1), 1) << Base_Error();
        for (const char* word : words) save(word);
    }
    void save(const char* word, std::initializer_list<const char*> synonyms = {}) {
        // record zeroes the whole record and gives the synonyms codes 1, 2, … in the order given,
        // so every other field is saved as 0.
        BASESTRUCT r = record(word, synonyms);
        ASSERT_EQ(Base_Save(&r), 1) << Base_Error();
    }
    void remove(const char* word) {
        BASESTRUCT r = record(word);
        ASSERT_EQ(Base_Delete(&r), 1) << Base_Error();
    }
    // Each call loads the index from the file by path, with no cache, so it sees what the file
    // holds at that moment. At most 200 matches come back. A failed load records a non-fatal
    // failure and returns an empty list, so the caller's comparison fails too.
    std::vector<std::string> find(const char* pattern) {
        std::string error;
        const auto index = loadPatternIndex(base, error);
        EXPECT_TRUE(index) << error;
        return index ? index->match(pattern, 200) : std::vector<std::string>{};
    }
    // The stamp of the kept index, read past the code under test; 0 when none is kept.
    std::int64_t keptStamp() {
        // The file is opened read-only, apart from the library's own handle. A missing
        // pattern_index table makes the prepare fail, and an empty table gives no row; both leave
        // stamp at 0.
        sqlite3* db = nullptr;
        sqlite3_open_v2(base.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        std::int64_t stamp = 0;
        if (sqlite3_prepare_v2(db, "SELECT stamp FROM pattern_index", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            stamp = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        return stamp;
    }

    // file joins the test's temporary folder and the name, so each test gets its own base path.
    const std::string base = file("xwords.dat");
};

TEST_F(PatternStore, ABaseWithoutTheIndexGetsItOnFirstUseAndKeepsItAcrossReopen) {
    makeBase({"HUND", "HAND", "KAT", "NEW YORK"});
    luk_base();
    // Saving words through the library leaves no index kept yet.
    EXPECT_EQ(keptStamp(), 0);
    // KAT has three letters and NEW YORK holds a space, so neither matches. The matches come back
    // in sorted order.
    EXPECT_EQ(find("H?ND"), (std::vector<std::string>{"HAND", "HUND"}));
    const auto stamp = keptStamp();
    EXPECT_NE(stamp, 0);
    // NEW YORK is left out even by "*", so a word with a space is not in the index.
    EXPECT_EQ(find("*"), (std::vector<std::string>{"HAND", "HUND", "KAT"}));
    EXPECT_EQ(keptStamp(), stamp) << "read again, not rebuilt";
}

TEST_F(PatternStore, SavesAndDeletesThroughTheLibraryKeepTheIndexRight) {
    makeBase({"HUND", "HAND"});
    EXPECT_EQ(find("H?ND"), (std::vector<std::string>{"HAND", "HUND"}));
    const auto stamp = keptStamp();

    save("HUND", {"VOVSE"});  // new synonyms, same words
    // The stamp is unchanged, so a save that leaves the set of words as it was keeps the kept
    // index.
    EXPECT_EQ(keptStamp(), stamp);
    save("hind");
    // A new word drops the kept index (stamp 0) rather than updating it. The next search rebuilds
    // it and finds the lower-case save as HIND.
    EXPECT_EQ(keptStamp(), 0);
    EXPECT_EQ(find("H?ND"), (std::vector<std::string>{"HAND", "HIND", "HUND"}));
    remove("HAND");
    EXPECT_EQ(find("H?ND"), (std::vector<std::string>{"HIND", "HUND"}));
    Base_BeginBatch();
    save("H\xC5ND");
    Base_EndBatch(0);  // dropped: the kept index stays as it was
    EXPECT_NE(keptStamp(), 0);
    // The word saved inside the dropped batch is not found.
    EXPECT_EQ(find("H?ND"), (std::vector<std::string>{"HIND", "HUND"}));
}

TEST_F(PatternStore, StoreReplacesTheKeptIndex) {
    makeBase({"HUND"});
    std::string error;
    ASSERT_TRUE(storePatternIndex(base, error)) << error;
    const auto stamp = keptStamp();
    EXPECT_NE(stamp, 0);
    ASSERT_TRUE(storePatternIndex(base, error)) << error;
    // A second store with no change to the words still writes a new stamp. The stamp marks each
    // store, not the contents.
    EXPECT_NE(keptStamp(), stamp);
    EXPECT_EQ(find("HUND"), std::vector<std::string>{"HUND"});
}

TEST_F(PatternStore, AMissingFileOrOneThatIsNoWordBaseIsRefusedAndLeftAlone) {
    std::string error;
    EXPECT_FALSE(loadPatternIndex(file("missing.dat"), error));
    EXPECT_NE(error.find("cannot find"), std::string::npos) << error;
    // A failed load does not create the file it could not find.
    EXPECT_FALSE(std::filesystem::exists(file("missing.dat")));

    // There are two files that are not bases, some text and an empty file. Each is refused by both
    // load and store with its own message, and its bytes are checked unchanged after both calls.
    for (const auto& [bytes, says] :
         {std::pair<std::string, const char*>{"just some text\n", "is not a word base"},
          {"", "is an empty file; it was left as it is"}}) {
        write(file("other.dat"), bytes);
        EXPECT_FALSE(loadPatternIndex(file("other.dat"), error));
        EXPECT_NE(error.find(says), std::string::npos) << error;
        EXPECT_FALSE(storePatternIndex(file("other.dat"), error));
        EXPECT_EQ(read(file("other.dat")), bytes);
    }
}

TEST_F(PatternStore, ADamagedBaseIsReportedAndNeverWritten) {
    const std::string damaged = testing::makeDamagedBase(base);
    std::string error;
    // makeDamagedBase overwrites every page after the first, so the file still opens and the
    // damage shows only when later pages are read.
    EXPECT_FALSE(loadPatternIndex(base, error));
    EXPECT_EQ(error, "The word base " + base + " is damaged; it was left as it is");
    EXPECT_FALSE(storePatternIndex(base, error));
    EXPECT_EQ(read(base), damaged);
}

// The word table damaged, the kept index beside it whole: the search refuses the base as
// every call of the library does, and neither that index nor a cached one is used.
TEST_F(PatternStore, AKeptIndexOfADamagedBaseIsNotTrusted) {
    ASSERT_EQ(open_base_file(base.c_str(), 1), 1) << Base_Error();
    // This makes sixty words WORD plus two letters, with i % 26 first and i / 26 second: i = 0
    // gives WORDAA, i = 1 WORDBA, i = 27 WORDBB. The 300 bytes of text each spread them over many
    // pages.
    for (int i = 0; i < 60; ++i) {
        BASESTRUCT r = record(("WORD" + std::string(1, static_cast<char>('A' + i % 26)) +
                               std::string(1, static_cast<char>('A' + i / 26)))
                                  .c_str(),
                              {"ALPHA", "BRAVO"});
        std::memset(r.text, 'x', 300);
        ASSERT_EQ(Base_Save(&r), 1) << Base_Error();
    }
    luk_base();
    std::string error;
    // The index is stored and cached while the base is whole, so any refusal later can come only
    // from the damaged word table.
    ASSERT_TRUE(storePatternIndex(base, error)) << error;
    PatternIndexCache cache;
    ASSERT_TRUE(cache.get(base, error)) << error;
    // Only the root page of entries is overwritten; the rest of the file, the kept index with it,
    // still reads.
    const std::string damaged = testing::damageTable(base, "entries");

    ASSERT_EQ(open_base_file(base.c_str(), 0), 1) << Base_Error();
    BASESTRUCT r = record("WORDAA");
    EXPECT_EQ(Base_Load(&r), 0);
    EXPECT_EQ(Base_ErrorCode(), LEXNODE_DAMAGED);
    luk_base();

    EXPECT_FALSE(loadPatternIndex(base, error));
    EXPECT_NE(error.find("The word base " + base + " is damaged; it was left as it is"),
              std::string::npos)
        << error;
    PatternIndexCache fresh;
    EXPECT_FALSE(fresh.get(base, error));
    EXPECT_NE(error.find("is damaged"), std::string::npos) << error;
    // None of the refused calls wrote to the file.
    EXPECT_EQ(read(base), damaged);
}

TEST_F(PatternStore, AReadOnlyBaseIsSearchedWithoutKeepingTheIndex) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    makeBase({"HUND", "HAND"});
    luk_base();
    const std::string before = read(base);
    ::chmod(base.c_str(), 0444);
    // The search still works. The bytes are unchanged afterwards, so the index was built in memory
    // and not kept.
    EXPECT_EQ(find("H?ND"), (std::vector<std::string>{"HAND", "HUND"}));
    EXPECT_EQ(read(base), before);
    std::string error;
    // An explicit store cannot write the read-only file and must give a reason.
    EXPECT_FALSE(storePatternIndex(base, error));
    EXPECT_NE(error, "");
    ::chmod(base.c_str(), 0644);
}

TEST_F(PatternStore, TheCacheLoadsOnceAndAgainAfterAChange) {
    makeBase({"HUND", "HAND"});
    PatternIndexCache cache;
    std::string error;
    const auto first = cache.get(base, error);
    ASSERT_TRUE(first) << error;
    // A second get for an unchanged base returns the same object.
    EXPECT_EQ(cache.get(base, error), first);
    save("HUND", {"VOVSE"});
    // A synonym-only save keeps the word set, so the cached object is still used.
    EXPECT_EQ(cache.get(base, error), first);
    save("HIND");
    const auto second = cache.get(base, error);
    ASSERT_TRUE(second) << error;
    // A new word makes the cache load a new object, which holds the word.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->match("H?ND", 10), (std::vector<std::string>{"HAND", "HIND", "HUND"}));
    // A missing path fails and sets an error, even though the cache holds an index for another
    // path.
    EXPECT_FALSE(cache.get(file("missing.dat"), error));
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace words
