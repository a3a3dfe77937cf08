/*
 * Keeps the word base's entries in one SQLite table and moves BASESTRUCT records in and out of it.
 * open checks or creates the file, then prepares six persistent statements that load, next,
 * previous, save and remove reuse, resetting each before and after its step. Rows are keyed by
 * wordKey, the upper-cased code page 1252 word, so the key's byte order is the order next and
 * previous walk. Writes run in a savepoint of changeAtomically, which nests inside the transaction
 * beginBatch opens; close commits a batch still open.
 */
#include "drawing/words/wordstore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/cp1252.h"

namespace words {
namespace {

// WITHOUT ROWID keeps the rows in the order of their word blob. synonymCount is stored beside the
// packed synonyms so counts() can total it with SQL alone.
constexpr const char* kSchema =
    "CREATE TABLE entries("
    " word BLOB PRIMARY KEY NOT NULL,"
    " grammar INTEGER NOT NULL,"
    " sources INTEGER NOT NULL,"
    " synonymCount INTEGER NOT NULL,"
    " synonyms BLOB NOT NULL,"  // per synonym: length byte, code byte, text
    " text BLOB NOT NULL,"
    " others BLOB NOT NULL,"  // the four pass-through texts, trailing NULs dropped
    " inflexions BLOB NOT NULL"
    ") WITHOUT ROWID";

// The order here fixes the column indexes fetch reads: 0 word, 1 grammar, 2 sources, 3 synonyms, 4
// text, 5 others, 6 inflexions. The trailing space lets prepareAll append its WHERE clauses
// directly.
constexpr const char* kColumns =
    "word, grammar, sources, synonyms, text, others, inflexions FROM entries ";

// The bytes of a NUL-terminated field of `size` bytes, never reading past it.
std::string field(const char* bytes, size_t size) {
    return std::string(bytes, strnlen(bytes, size));
}

// Each synonym becomes a length byte, its code byte and its text, read to at most
// LEXNODE_SYNONYM_SIZE - 1 bytes. Packing stops at the first empty text, so synonyms after an
// empty one are not stored; `count` gets how many were packed. Example: "ADD" with code 2 packs as
// 3, 2, 'A', 'D', 'D'.
std::string packSynonyms(const BASESTRUCT& r, int& count) {
    std::string packed;
    count = 0;
    for (const SYNONYM& s : r.synonyms) {
        const std::string text = field(s.text, LEXNODE_SYNONYM_SIZE - 1);
        if (text.empty()) break;
        packed += static_cast<char>(text.size());
        packed += static_cast<char>(s.code);
        packed += text;
        ++count;
    }
    return packed;
}

// Unpacks what packSynonyms wrote; a damaged blob yields the synonyms before the damage.
void unpackSynonyms(const unsigned char* p, size_t size, BASESTRUCT& r) {
    size_t at = 0;
    for (SYNONYM& s : r.synonyms) {
        if (at + 2 > size) break;
        const size_t length = p[at];
        // A zero length, a length the record's field cannot hold with its NUL, or too few bytes
        // left all end the unpacking. fetch has zeroed the record, so each copied text stays
        // NUL-terminated.
        if (length == 0 || length >= LEXNODE_SYNONYM_SIZE || at + 2 + length > size) break;
        s.code = p[at + 1];
        std::memcpy(s.text, p + at + 2, length);
        at += 2 + length;
    }
}

// At most `capacity` bytes are copied. Callers pass one less than a text field's size, so the
// field's zeroed last byte stays its terminator; a NULL or empty column leaves the field zeroed.
void copyColumn(sqlite3_stmt* st, int column, char* target, size_t capacity) {
    const void* bytes = sqlite3_column_blob(st, column);
    const size_t size = std::min<size_t>(sqlite3_column_bytes(st, column), capacity);
    if (bytes && size) std::memcpy(target, bytes, size);
}

// A steady clock, so a change of the wall clock can neither stretch nor cut a lock wait.
long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A word in a message: messages are UTF-8, keys code page 1252.
std::string shown(const std::string& key) { return platform::cp1252ToUtf8(key); }

}  // namespace

std::string wordKey(const char* word) {
    return platform::cp1252UpperCase(field(word, LEXNODE_WORD_SIZE - 1));
}

WordStore::~WordStore() { close(); }

void WordStore::clearError() {
    error_.clear();
    errorCode_ = LEXNODE_OK;
}

// An explicit rc gives SQLite's general text for that code; with SQLITE_OK the connection's last
// error code and message are used instead. A lock held elsewhere replaces the reason with
// busyText; damage appends damagedText for the file. It returns false on every path, so callers
// can return its result.
bool WordStore::fail(const std::string& what, int rc) {
    const char* why = nullptr;
    if (rc != SQLITE_OK) {
        why = sqlite3_errstr(rc);
    } else if (db_ && sqlite3_errcode(db_) != SQLITE_OK) {
        rc = sqlite3_errcode(db_);
        why = sqlite3_errmsg(db_);
    }
    errorCode_ = baseErrorKind(rc);
    if (errorCode_ == LEXNODE_BUSY) {
        error_ = what + ": " + busyText();
        return false;
    }
    error_ = why ? what + ": " + why : what;
    if (errorCode_ == LEXNODE_DAMAGED) error_ += ". " + damagedText(path_);
    return false;
}

void WordStore::setWaitHook(WaitHook hook, void* context) {
    waitHook_ = hook;
    waitContext_ = context;
}

void WordStore::endWait() {
    if (!waited_) return;
    waited_ = false;
    if (waitHook_) waitHook_(waitContext_, 0);
}

// SQLite's busy handler: sleeps in short steps instead of one long wait, so a program with
// windows can keep them painted between the steps.
int WordStore::waitForLock(void* self, int tries) {
    auto& store = *static_cast<WordStore*>(self);
    // SQLite passes 0 tries at the start of each wait, which restarts the clock. Returning 0 once
    // kLockWaitMs has passed ends the wait, and the waiting call fails as busy.
    if (tries == 0) store.waitStartMs_ = nowMs();
    if (nowMs() - store.waitStartMs_ >= kLockWaitMs) return 0;
    // Marks that this call waited, so endWait calls the hook with 0 once.
    store.waited_ = true;
    if (store.waitHook_) store.waitHook_(store.waitContext_, 1);
    sqlite3_sleep(kLockWaitStepMs);
    return 1;
}

bool WordStore::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool WordStore::prepare(sqlite3_stmt*& statement, const char* sql) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) ==
           SQLITE_OK;
}

bool WordStore::open(const std::string& path, bool create) {
    close();
    clearError();
    bool exists = false;
    // The file is judged before SQLite opens it and `exists` is set. A refused file is never
    // opened, so it is left as it was.
    if (const BaseRefusal refused = refuseBeforeOpening(path, exists)) {
        error_ = refused.why;
        errorCode_ = refused.code;
        return false;
    }
    const bool fresh = !exists;
    if (fresh && !create) return fail("cannot find the word base " + path);

    const int flags = SQLITE_OPEN_READWRITE | (fresh ? SQLITE_OPEN_CREATE : 0);
    // Without SQLITE_OPEN_CREATE an existing file is never made anew here. SQLite can hand back a
    // handle even when opening fails, and close releases it.
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        fail("cannot open the word base " + path);
        close();
        return false;
    }
    path_ = path;
    // Registered before the schema is read or made, so those steps also wait for a lock held
    // elsewhere.
    sqlite3_busy_handler(db_, &WordStore::waitForLock, this);
    bool madeHere = false;
    const bool ready = fresh ? createSchema(madeHere) : checkSchema();
    // synchronous=FULL has SQLite sync the file at each commit.
    if (!ready || !exec("PRAGMA synchronous=FULL") || !prepareAll()) {
        if (error_.empty()) fail("cannot read the word base " + path);
        const std::string why = error_;
        const int code = errorCode_;
        close();
        // A file made here that could not become a base holds nothing; left behind it would
        // be refused as an empty file at every start.
        if (madeHere) ::unlink(path.c_str());
        error_ = why;
        errorCode_ = code;
        return false;
    }
    return true;
}

bool WordStore::createSchema(bool& madeHere) {
    madeHere = false;
    // BEGIN IMMEDIATE takes the write lock before the schema is counted. Of two programs that both
    // found no file, only one creates the table; the other sees a non-empty schema, rolls back and
    // checks that base.
    if (!exec("BEGIN IMMEDIATE")) return fail("cannot create the word base");
    // Another program may have made the base since it was looked for.
    sqlite3_stmt* st = nullptr;
    const bool empty = prepare(st, "SELECT COUNT(*) FROM sqlite_schema") &&
                       sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 0;
    sqlite3_finalize(st);
    if (!empty) {
        exec("ROLLBACK");
        return checkSchema();
    }
    madeHere = true;
    // application_id and user_version are written before the same COMMIT as the table, so none of
    // them is committed without the others.
    const std::string sql = "PRAGMA application_id=" + std::to_string(kWordBaseApplicationId) +
                            "; PRAGMA user_version=" + std::to_string(kWordBaseSchemaVersion) +
                            "; " + kSchema + "; COMMIT";
    if (exec(sql.c_str())) return true;
    exec("ROLLBACK");
    return fail("cannot create the word base");
}

bool WordStore::checkSchema() {
    const BaseRefusal refused = refuseOpened(db_, path_);
    if (!refused) return true;
    error_ = refused.why;
    errorCode_ = refused.code;
    return false;
}

bool WordStore::prepareAll() {
    const std::string select = std::string("SELECT ") + kColumns;
    // With the empty key, "word > ?1" finds the first word. last_ binds a parameter only so fetch
    // can bind every statement alike; the empty key binds as a zero-length blob, not NULL, so its
    // condition holds.
    return prepare(load_, (select + "WHERE word = ?1").c_str()) &&
           prepare(next_, (select + "WHERE word > ?1 ORDER BY word LIMIT 1").c_str()) &&
           prepare(previous_, (select + "WHERE word < ?1 ORDER BY word DESC LIMIT 1").c_str()) &&
           prepare(last_, (select + "WHERE ?1 IS NOT NULL ORDER BY word DESC LIMIT 1").c_str()) &&
           prepare(save_,
                   "INSERT OR REPLACE INTO entries(word, grammar, sources, synonymCount, "
                   "synonyms, text, others, inflexions) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)") &&
           prepare(remove_, "DELETE FROM entries WHERE word = ?1");
}

void WordStore::close() {
    // Statements are finalized before the connection, since SQLite will not close a connection
    // that still has unfinalized statements. A batch still open is committed.
    for (sqlite3_stmt** st : {&load_, &save_, &remove_, &next_, &previous_, &last_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) {
        if (inBatch_) exec("COMMIT");
        sqlite3_close(db_);
    }
    db_ = nullptr;
    inBatch_ = false;
    path_.clear();
}

bool WordStore::fetch(sqlite3_stmt* st, const std::string& key, const std::string& what,
                      BASESTRUCT& r) {
    sqlite3_reset(st);
    // SQLITE_STATIC suffices: `key` outlives both the step and the reset after it.
    sqlite3_bind_blob(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(st);
    // SQLITE_DONE means no such row; it sets no error.
    if (rc != SQLITE_ROW) {
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) fail(key.empty() ? what : what + " " + shown(key), rc);
        return false;
    }
    // Zeroed first, so fields the row lacks read empty and each copied text ends in NUL. The found
    // word replaces the one the caller passed.
    std::memset(&r, 0, sizeof r);
    copyColumn(st, 0, r.word, LEXNODE_WORD_SIZE - 1);
    // Read as 64-bit because save binds the unsigned 32-bit values with sqlite3_bind_int64.
    r.grammar = static_cast<std::uint32_t>(sqlite3_column_int64(st, 1));
    r.sources = static_cast<std::uint32_t>(sqlite3_column_int64(st, 2));
    unpackSynonyms(static_cast<const unsigned char*>(sqlite3_column_blob(st, 3)),
                   static_cast<size_t>(sqlite3_column_bytes(st, 3)), r);
    copyColumn(st, 4, r.text, LEXNODE_TEXT_SIZE - 1);
    copyColumn(st, 5, &r.others[0][0], sizeof r.others);
    copyColumn(st, 6, r.inflexions, LEXNODE_INFLEXIONS_SIZE - 1);
    // Resetting ends the statement's read, so it keeps the database unlocked between calls.
    sqlite3_reset(st);
    return true;
}

// Without a base every word reads as one without an entry: the failed open was reported.
bool WordStore::load(BASESTRUCT& r) {
    clearError();
    return db_ && fetch(load_, wordKey(r.word), "cannot look up", r);
}

bool WordStore::next(BASESTRUCT& r) {
    clearError();
    if (!db_) return false;
    const std::string key = wordKey(r.word);
    return fetch(next_, key,
                 key.empty() ? "cannot read the first word" : "cannot read the word after", r);
}

bool WordStore::previous(BASESTRUCT& r) {
    clearError();
    if (!db_) return false;
    const std::string key = wordKey(r.word);
    // An empty word steps back to the last word, so previous, like next, starts from an end.
    return key.empty() ? fetch(last_, key, "cannot read the last word", r)
                       : fetch(previous_, key, "cannot read the word before", r);
}

// Outside a transaction the SAVEPOINT begins one that RELEASE commits; inside a batch it only
// nests, and the change waits for endBatch. ROLLBACK TO followed by RELEASE undoes the change and
// drops the savepoint.
template <typename Change>
bool WordStore::changeAtomically(Change&& change) {
    if (!db_) return fail("no word base is open");
    if (!exec("SAVEPOINT change")) return fail("cannot write the word base");
    bool changed = false;
    try {
        changed = change() && exec("RELEASE change");
    } catch (...) {
        // Left open, the savepoint would hold every later save in a transaction that closing
        // the base drops.
        exec("ROLLBACK TO change");
        exec("RELEASE change");
        throw;
    }
    if (changed) return true;
    if (error_.empty()) fail("cannot write the word base");
    const std::string why = error_;
    const int code = errorCode_;
    exec("ROLLBACK TO change");
    exec("RELEASE change");
    error_ = why;
    errorCode_ = code;
    return false;
}

bool WordStore::save(const BASESTRUCT& r) {
    clearError();
    const std::string key = wordKey(r.word);
    // An empty key is refused before anything is written.
    if (key.empty()) return fail("a word is needed");
    return changeAtomically([&] {
        int count = 0;
        const std::string synonyms = packSynonyms(r, count);
        const std::string text = field(r.text, LEXNODE_TEXT_SIZE - 1);
        std::string others(&r.others[0][0], sizeof r.others);
        // Trailing NULs are trimmed. Text all of NULs gives npos, and npos + 1 wraps to 0, so the
        // whole string is erased and an empty blob is stored.
        others.erase(others.find_last_not_of('\0') + 1);
        const std::string inflexions = field(r.inflexions, LEXNODE_INFLEXIONS_SIZE - 1);
        sqlite3_stmt* st = save_;
        sqlite3_reset(st);
        auto blob = [&](int i, const std::string& s) {
            // A zero-length blob still binds as a blob, not NULL.
            sqlite3_bind_blob(st, i, s.data() ? s.data() : "", static_cast<int>(s.size()),
                              SQLITE_TRANSIENT);
        };
        blob(1, key);
        sqlite3_bind_int64(st, 2, r.grammar);
        sqlite3_bind_int64(st, 3, r.sources);
        sqlite3_bind_int(st, 4, count);
        blob(5, synonyms);
        blob(6, text);
        blob(7, others);
        blob(8, inflexions);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        // fail returns false, so a failed step makes the change false with its error already set.
        return rc == SQLITE_DONE || fail("cannot save " + shown(key), rc);
    });
}

bool WordStore::remove(const BASESTRUCT& r) {
    clearError();
    const std::string key = wordKey(r.word);
    return changeAtomically([&] {
        sqlite3_reset(remove_);
        // Deleting a word with no row still ends in SQLITE_DONE and counts as success.
        sqlite3_bind_blob(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(remove_);
        sqlite3_reset(remove_);
        return rc == SQLITE_DONE || fail("cannot delete " + shown(key), rc);
    });
}

bool WordStore::beginBatch() {
    clearError();
    if (!db_) return fail("no word base is open");
    if (inBatch_) return true;
    // BEGIN IMMEDIATE takes the write lock once at the start of the batch. A second beginBatch
    // while one is open returns true and opens nothing.
    inBatch_ = exec("BEGIN IMMEDIATE");
    return inBatch_ || fail("cannot write the word base");
}

bool WordStore::endBatch(bool keep) {
    clearError();
    // With no batch open, the result only tells whether a base is open.
    if (!db_ || !inBatch_) return db_ != nullptr;
    inBatch_ = false;
    if (!keep) return exec("ROLLBACK");
    if (exec("COMMIT")) return true;
    fail("cannot write the word base");
    // A COMMIT that fails can leave the transaction open; the ROLLBACK ends it, so the store is
    // out of the batch either way.
    exec("ROLLBACK");
    return false;
}

WordStore::Counts WordStore::counts() {
    clearError();
    Counts c;
    if (!db_) return c;
    sqlite3_stmt* st = nullptr;
    // TOTAL gives 0.0 rather than NULL for an empty table, hence the column read as a double. When
    // prepare fails, rc takes the connection's error code.
    const int rc = prepare(st, "SELECT COUNT(*), TOTAL(synonymCount) FROM entries")
                       ? sqlite3_step(st)
                       : sqlite3_errcode(db_);
    if (rc == SQLITE_ROW) {
        c.words = sqlite3_column_int64(st, 0);
        c.synonyms = static_cast<std::int64_t>(sqlite3_column_double(st, 1));
    }
    // Finalized before the message is made, so a failure there leaves no read open.
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) fail("cannot count the words", rc);
    struct stat info {};
    // The byte count is the size of the file at path_; it stays 0 when stat fails.
    if (::stat(path_.c_str(), &info) == 0) c.bytes = info.st_size;
    return c;
}

}  // namespace words
