#pragma once
// The word base as an SQLite file: one row per word, keyed by the word's code page 1252 bytes
// in upper case, so SQLite's byte order is the word order that next and previous follow.
#include <cstdint>
#include <string>

#include "drawing/words/lexnode.h"
#include "drawing/words/wordbasecheck.h"

struct sqlite3;
struct sqlite3_stmt;

namespace words {

class WordStore {
public:
    WordStore() = default;
    ~WordStore();
    WordStore(const WordStore&) = delete;
    WordStore& operator=(const WordStore&) = delete;

    // Opens `path`: a missing file becomes a new base when `create` is set; a file that is not
    // a whole word base (empty, cut short, damaged, another kind) is refused and left as it
    // is. False with error() set.
    bool open(const std::string& path, bool create);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const std::string& path() const { return path_; }
    // Why the last call failed, and what kind of failure it was (a LEXNODE_ code). Both are
    // cleared by each call; a load that finds no entry leaves them clear.
    const std::string& error() const { return error_; }
    int errorCode() const { return errorCode_; }

    bool load(BASESTRUCT& record);
    bool save(const BASESTRUCT& record);
    bool remove(const BASESTRUCT& record);
    bool next(BASESTRUCT& record);
    bool previous(BASESTRUCT& record);

    bool beginBatch();
    // Commits the batch when `keep`, else rolls it back.
    bool endBatch(bool keep);

    struct Counts {
        std::int64_t words = 0;
        std::int64_t synonyms = 0;
        std::int64_t bytes = 0;
    };
    // What the base holds; a base that cannot be counted sets error() and gives 0 entries.
    Counts counts();

    // While another program holds the base locked, a call waits for it up to kLockWait,
    // calling `hook` (when set) with 1 about every kLockWaitStep; endWait() calls it with 0
    // once after a call that waited.
    using WaitHook = void (*)(void* context, int waiting);
    static constexpr int kLockWaitMs = 5000;
    static constexpr int kLockWaitStepMs = 40;
    void setWaitHook(WaitHook hook, void* context);
    void endWait();

private:
    // Sets the error from `what` and the SQLite result `rc` (the connection's last result
    // when SQLITE_OK): damage, a lock held elsewhere or another failure.
    bool fail(const std::string& what, int rc = 0);
    void clearError();
    bool exec(const char* sql);
    bool prepare(sqlite3_stmt*& statement, const char* sql);
    // Makes the tables in a new file; `madeHere` tells whether this call began the file.
    bool createSchema(bool& madeHere);
    bool checkSchema();
    bool prepareAll();
    // Steps `statement` (word bound as parameter 1); fills `record` from a row. A failed read
    // is reported as `what` followed by the word, if there is one.
    bool fetch(sqlite3_stmt* statement, const std::string& key, const std::string& what,
               BASESTRUCT& record);
    // Runs one change inside its own savepoint, so it is a transaction of its own unless a
    // batch is open.
    template <typename Change>
    bool changeAtomically(Change&& change);
    static int waitForLock(void* self, int tries);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* load_ = nullptr;
    sqlite3_stmt* save_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* next_ = nullptr;
    sqlite3_stmt* previous_ = nullptr;
    sqlite3_stmt* last_ = nullptr;
    std::string path_;
    std::string error_;
    int errorCode_ = LEXNODE_OK;
    bool inBatch_ = false;
    WaitHook waitHook_ = nullptr;
    void* waitContext_ = nullptr;
    bool waited_ = false;
    long long waitStartMs_ = 0;
};

// The record's word as the base keys it: the bytes before the NUL (at most 39), upper case.
std::string wordKey(const char* word);

}  // namespace words
