#include "drawing/words/wordstore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/cp1252.h"

namespace words {
namespace {

constexpr int kSchemaVersion = 1;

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

constexpr const char* kColumns =
    "word, grammar, sources, synonyms, text, others, inflexions FROM entries ";

// The bytes of a NUL-terminated field of `size` bytes, never reading past it.
std::string field(const char* bytes, size_t size) {
    return std::string(bytes, strnlen(bytes, size));
}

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
        if (length == 0 || length >= LEXNODE_SYNONYM_SIZE || at + 2 + length > size) break;
        s.code = p[at + 1];
        std::memcpy(s.text, p + at + 2, length);
        at += 2 + length;
    }
}

void copyColumn(sqlite3_stmt* st, int column, char* target, size_t capacity) {
    const void* bytes = sqlite3_column_blob(st, column);
    const size_t size = std::min<size_t>(sqlite3_column_bytes(st, column), capacity);
    if (bytes && size) std::memcpy(target, bytes, size);
}

bool startsLikeSqlite(const std::string& path, bool& empty) {
    std::ifstream in(path, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    empty = in.gcount() == 0;
    return in.gcount() == 16 && std::memcmp(header, "SQLite format 3", 16) == 0;
}

// The kind of failure an SQLite result stands for.
int errorKind(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return LEXNODE_DAMAGED;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return LEXNODE_BUSY;
        default:
            return LEXNODE_FAILED;
    }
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

bool WordStore::fail(const std::string& what, int rc) {
    const char* why = nullptr;
    if (rc != SQLITE_OK) {
        why = sqlite3_errstr(rc);
    } else if (db_ && sqlite3_errcode(db_) != SQLITE_OK) {
        rc = sqlite3_errcode(db_);
        why = sqlite3_errmsg(db_);
    }
    error_ = why ? what + ": " + why : what;
    errorCode_ = errorKind(rc);
    if (errorCode_ == LEXNODE_DAMAGED)
        error_ += ". The word base " + path_ + " is damaged; it was left as it is";
    if (errorCode_ == LEXNODE_BUSY)
        error_ += ". Another program is using the word base; nothing was changed";
    return false;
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
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    bool empty = false;
    if (exists && !S_ISREG(info.st_mode)) return fail(path + " is not a word base");
    if (exists && !startsLikeSqlite(path, empty) && !empty)
        return fail(path + " is not a word base; it was left unchanged");
    const bool fresh = !exists || empty;
    if (fresh && !create) return fail("cannot find the word base " + path);

    const int flags = SQLITE_OPEN_READWRITE | (fresh ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        fail("cannot open the word base " + path);
        close();
        return false;
    }
    path_ = path;
    sqlite3_busy_timeout(db_, 5000);
    const bool ready = fresh ? createSchema() : checkSchema();
    if (!ready || !exec("PRAGMA synchronous=FULL") || !prepareAll()) {
        if (error_.empty()) fail("cannot read the word base " + path);
        const std::string why = error_;
        const int code = errorCode_;
        close();
        error_ = why;
        errorCode_ = code;
        return false;
    }
    return true;
}

bool WordStore::createSchema() {
    std::string sql = "BEGIN; PRAGMA application_id=" + std::to_string(kWordBaseApplicationId) +
                      "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; " + kSchema +
                      "; COMMIT";
    if (exec(sql.c_str())) return true;
    exec("ROLLBACK");
    return fail("cannot create the word base");
}

bool WordStore::checkSchema() {
    sqlite3_stmt* st = nullptr;
    int id = 0, version = 0;
    if (prepare(st, "PRAGMA application_id") && sqlite3_step(st) == SQLITE_ROW)
        id = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    st = nullptr;
    if (prepare(st, "PRAGMA user_version") && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    const std::string name =
        sqlite3_db_filename(db_, "main") ? sqlite3_db_filename(db_, "main") : "";
    if (id != kWordBaseApplicationId)
        return fail(name + " is not a word base; it was left unchanged");
    if (version != kSchemaVersion)
        return fail(name + " is a word base of another version; it was left unchanged");
    return true;
}

bool WordStore::prepareAll() {
    const std::string select = std::string("SELECT ") + kColumns;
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
    sqlite3_bind_blob(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) fail(key.empty() ? what : what + " " + shown(key), rc);
        return false;
    }
    std::memset(&r, 0, sizeof r);
    copyColumn(st, 0, r.word, LEXNODE_WORD_SIZE - 1);
    r.grammar = static_cast<std::uint32_t>(sqlite3_column_int64(st, 1));
    r.sources = static_cast<std::uint32_t>(sqlite3_column_int64(st, 2));
    unpackSynonyms(static_cast<const unsigned char*>(sqlite3_column_blob(st, 3)),
                   static_cast<size_t>(sqlite3_column_bytes(st, 3)), r);
    copyColumn(st, 4, r.text, LEXNODE_TEXT_SIZE - 1);
    copyColumn(st, 5, &r.others[0][0], sizeof r.others);
    copyColumn(st, 6, r.inflexions, LEXNODE_INFLEXIONS_SIZE - 1);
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
    return key.empty() ? fetch(last_, key, "cannot read the last word", r)
                       : fetch(previous_, key, "cannot read the word before", r);
}

template <typename Change>
bool WordStore::changeAtomically(Change&& change) {
    if (!db_) return fail("no word base is open");
    if (!exec("SAVEPOINT change")) return fail("cannot write the word base");
    if (change() && exec("RELEASE change")) return true;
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
    if (key.empty()) return fail("a word is needed");
    return changeAtomically([&] {
        int count = 0;
        const std::string synonyms = packSynonyms(r, count);
        const std::string text = field(r.text, LEXNODE_TEXT_SIZE - 1);
        std::string others(&r.others[0][0], sizeof r.others);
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
        return rc == SQLITE_DONE || fail("cannot save " + shown(key), rc);
    });
}

bool WordStore::remove(const BASESTRUCT& r) {
    clearError();
    const std::string key = wordKey(r.word);
    return changeAtomically([&] {
        sqlite3_reset(remove_);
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
    inBatch_ = exec("BEGIN IMMEDIATE");
    return inBatch_ || fail("cannot write the word base");
}

bool WordStore::endBatch(bool keep) {
    clearError();
    if (!db_ || !inBatch_) return db_ != nullptr;
    inBatch_ = false;
    if (!keep) return exec("ROLLBACK");
    if (exec("COMMIT")) return true;
    fail("cannot write the word base");
    exec("ROLLBACK");
    return false;
}

WordStore::Counts WordStore::counts() {
    clearError();
    Counts c;
    if (!db_) return c;
    sqlite3_stmt* st = nullptr;
    const int rc = prepare(st, "SELECT COUNT(*), TOTAL(synonymCount) FROM entries")
                       ? sqlite3_step(st)
                       : sqlite3_errcode(db_);
    if (rc == SQLITE_ROW) {
        c.words = sqlite3_column_int64(st, 0);
        c.synonyms = static_cast<std::int64_t>(sqlite3_column_double(st, 1));
    } else {
        fail("cannot count the words", rc);
    }
    sqlite3_finalize(st);
    struct stat info {};
    if (::stat(path_.c_str(), &info) == 0) c.bytes = info.st_size;
    return c;
}

}  // namespace words
