#include "drawing/words/patternstore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "drawing/words/lexnode.h"
#include "drawing/words/wordbasecheck.h"

namespace words {
namespace {

// Bumped when the index's byte image changes, so an older image is rebuilt, never misread.
constexpr int kIndexFormat = 2;

// Whenever the set of words changes the kept index goes; a save that replaces an entry keeps
// it (REPLACE fires no delete trigger while recursive triggers are off, SQLite's default).
constexpr const char* kKeepSchema =
    "CREATE TABLE IF NOT EXISTS pattern_index("
    " id INTEGER PRIMARY KEY CHECK(id = 1),"
    " format INTEGER NOT NULL,"
    " stamp INTEGER NOT NULL,"
    " data BLOB NOT NULL);"
    "CREATE TRIGGER IF NOT EXISTS pattern_index_word_added BEFORE INSERT ON entries"
    " WHEN NOT EXISTS (SELECT 1 FROM entries WHERE word = NEW.word)"
    " BEGIN DELETE FROM pattern_index; END;"
    "CREATE TRIGGER IF NOT EXISTS pattern_index_word_removed AFTER DELETE ON entries"
    " BEGIN DELETE FROM pattern_index; END;"
    "CREATE TRIGGER IF NOT EXISTS pattern_index_word_renamed AFTER UPDATE OF word ON entries"
    " BEGIN DELETE FROM pattern_index; END;";

// The words' merits, kept apart from the index so they outlive it; `own` marks a maker's
// word list's score, which an import of scores from the word lists leaves alone. A change
// of merit empties the kept index as a change of words does.
constexpr const char* kScoreSchema =
    "CREATE TABLE IF NOT EXISTS word_scores("
    " word BLOB PRIMARY KEY,"
    " score INTEGER NOT NULL,"
    " marks INTEGER NOT NULL,"
    " own INTEGER NOT NULL DEFAULT 0);"
    "CREATE TRIGGER IF NOT EXISTS pattern_index_score_added AFTER INSERT ON word_scores"
    " BEGIN DELETE FROM pattern_index; END;"
    "CREATE TRIGGER IF NOT EXISTS pattern_index_score_changed AFTER UPDATE ON word_scores"
    " BEGIN DELETE FROM pattern_index; END;"
    "CREATE TRIGGER IF NOT EXISTS pattern_index_score_removed AFTER DELETE ON word_scores"
    " BEGIN DELETE FROM pattern_index; END;";

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) st_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return st_ != nullptr; }
    sqlite3_stmt* get() const { return st_; }
    int step() { return st_ ? sqlite3_step(st_) : SQLITE_ERROR; }

private:
    sqlite3_stmt* st_ = nullptr;
};

// The merit in columns 1 and 2 of a row; a word without a score row has none (0, no marks),
// and values out of range are clamped.
WordMerit meritAt(sqlite3_stmt* st) {
    WordMerit merit;
    if (sqlite3_column_type(st, 1) == SQLITE_NULL) return merit;
    merit.score = static_cast<std::uint8_t>(
        std::clamp<sqlite3_int64>(sqlite3_column_int64(st, 1), 0, WordMerit::kMaxScore));
    merit.marks = static_cast<std::uint8_t>(sqlite3_column_int64(st, 2) &
                                            (WordMerit::kProperName | WordMerit::kAbbreviation));
    return merit;
}

// One connection to a word base, opened without ever creating the file.
class Base {
public:
    ~Base() { sqlite3_close(db_); }

    bool open(const std::string& path, std::string& error) {
        path_ = path;
        bool exists = false;
        BaseRefusal refused = refuseBeforeOpening(path, exists);
        if (!refused && !exists) return fail("cannot find the word base " + path, error);
        if (!refused &&
            sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return fail("cannot open the word base " + path, error);
        if (!refused) {
            sqlite3_busy_timeout(db_, 2000);
            refused = refuseOpened(db_, path);
        }
        error = refused.why;
        return !refused;
    }

    sqlite3* db() const { return db_; }

    bool exec(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // `what` with why SQLite failed; damage and another program's lock said in plain words.
    bool fail(const std::string& what, std::string& error) {
        error = what;
        const int rc = db_ ? sqlite3_errcode(db_) : SQLITE_OK;
        if (rc == SQLITE_OK) return false;
        const int kind = baseErrorKind(rc);
        if (kind == LEXNODE_DAMAGED)
            error = damagedText(path_);
        else
            error += ": " + (kind == LEXNODE_BUSY ? busyText() : sqlite3_errmsg(db_));
        return false;
    }

    // The kept index and its stamp; nullopt when none is kept or it is of another format, and
    // with `error` set when it could not be read.
    std::optional<PatternIndex> readKept(std::int64_t& stamp, std::string& error) {
        Statement st(db_, "SELECT stamp, data FROM pattern_index WHERE id = 1 AND format = ?1");
        // No table: a base that never had an index.
        if (!st && sqlite3_errcode(db_) == SQLITE_ERROR) return std::nullopt;
        if (!st) {
            fail("cannot read the pattern index of " + path_, error);
            return std::nullopt;
        }
        sqlite3_bind_int(st.get(), 1, kIndexFormat);
        const int rc = st.step();
        if (rc != SQLITE_ROW) {
            if (rc != SQLITE_DONE) fail("cannot read the pattern index of " + path_, error);
            return std::nullopt;
        }
        const auto* data = static_cast<const char*>(sqlite3_column_blob(st.get(), 1));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 1));
        auto index = PatternIndex::fromBytes(std::string_view(data ? data : "", size));
        if (index) stamp = sqlite3_column_int64(st.get(), 0);
        return index;
    }

    // A kept index says nothing of the words beside it: every page of the word table is read
    // (counting its rows) before the index is trusted, so a damaged base is an error here as
    // in every other call. A full integrity check would cost four times the index's loading.
    bool wholeBase(std::string& error) {
        Statement st(db_, "SELECT COUNT(*) FROM entries");
        return st.step() == SQLITE_ROW || fail("cannot read the words of " + path_, error);
    }

    // The stamp of the kept index, 0 when none is kept.
    std::int64_t keptStamp() {
        Statement st(db_, "SELECT stamp FROM pattern_index WHERE id = 1");
        return st && st.step() == SQLITE_ROW ? sqlite3_column_int64(st.get(), 0) : 0;
    }

    std::optional<PatternIndex> buildFromWords(std::string& error) {
        // A base without scores (an older one) has no score table: its words alone.
        const bool scored = hasTable("word_scores");
        Statement st(db_, scored ? "SELECT e.word, s.score, s.marks FROM entries e"
                                   " LEFT JOIN word_scores s ON s.word = e.word ORDER BY e.word"
                                 : "SELECT word FROM entries ORDER BY word");
        std::vector<std::string> words;
        std::vector<WordMerit> merits;
        int rc = st ? SQLITE_ROW : SQLITE_ERROR;
        while (st && (rc = st.step()) == SQLITE_ROW) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st.get(), 0));
            words.emplace_back(bytes ? bytes : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 0)));
            if (scored) merits.push_back(meritAt(st.get()));
        }
        if (rc != SQLITE_DONE) {
            fail("cannot read the words of " + path_, error);
            return std::nullopt;
        }
        return PatternIndex::build(std::move(words), std::move(merits));
    }

    bool hasTable(const char* name) {
        Statement st(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
        if (!st) return false;
        sqlite3_bind_text(st.get(), 1, name, -1, SQLITE_STATIC);
        return st.step() == SQLITE_ROW;
    }

    bool keep(const PatternIndex& index, std::int64_t& stamp) {
        if (!exec(kKeepSchema)) return false;
        Statement st(db_,
                     "INSERT OR REPLACE INTO pattern_index(id, format, stamp, data)"
                     " VALUES(1, ?1, ?2, ?3)");
        if (!st) return false;
        const std::string bytes = index.toBytes();
        stamp = newStamp();
        sqlite3_bind_int(st.get(), 1, kIndexFormat);
        sqlite3_bind_int64(st.get(), 2, stamp);
        sqlite3_bind_blob64(st.get(), 3, bytes.data(), bytes.size(), SQLITE_STATIC);
        return st.step() == SQLITE_DONE;
    }

private:
    // Tells one kept index from the next, also across processes.
    static std::int64_t newStamp() {
        static std::mt19937_64 random(
            std::random_device{}() ^
            static_cast<std::uint64_t>(
                std::chrono::steady_clock::now().time_since_epoch().count()));
        std::int64_t stamp = 0;
        while (stamp == 0) stamp = static_cast<std::int64_t>(random() >> 1);
        return stamp;
    }

    sqlite3* db_ = nullptr;
    std::string path_;
};

// Builds the index inside one write transaction, so no word can come or go between reading
// the words and keeping the index, and keeps it. When the base cannot be written the index
// is built all the same and `stamp` stays 0.
std::optional<PatternIndex> buildAndKeep(Base& base, std::int64_t& stamp, std::string& error) {
    stamp = 0;
    if (!base.exec("BEGIN IMMEDIATE")) return base.buildFromWords(error);
    // Another process may have kept one while this one waited for the lock.
    auto kept = base.readKept(stamp, error);
    if (kept && !base.wholeBase(error)) kept.reset();
    if (kept || !error.empty()) {
        base.exec(kept ? "COMMIT" : "ROLLBACK");
        return kept;
    }
    auto index = base.buildFromWords(error);
    if (index && base.keep(*index, stamp) && base.exec("COMMIT")) return index;
    stamp = 0;
    base.exec("ROLLBACK");
    return index;
}

std::optional<PatternIndex> load(const std::string& path, std::int64_t& stamp, std::string& error) {
    error.clear();
    stamp = 0;
    Base base;
    if (!base.open(path, error)) return std::nullopt;
    auto kept = base.readKept(stamp, error);
    if (!error.empty()) return std::nullopt;
    if (kept) {
        if (base.wholeBase(error)) return kept;
        stamp = 0;
        return std::nullopt;
    }
    return buildAndKeep(base, stamp, error);
}

// What the file looks like, for a base whose index could not be kept.
std::pair<std::int64_t, std::int64_t> fileState(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {-1, -1};
    return {static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            static_cast<std::int64_t>(info.st_size)};
}

}  // namespace

std::optional<PatternIndex> loadPatternIndex(const std::string& wordBasePath, std::string& error) {
    std::int64_t stamp = 0;
    return load(wordBasePath, stamp, error);
}

bool storePatternIndex(const std::string& wordBasePath, std::string& error) {
    error.clear();
    Base base;
    if (!base.open(wordBasePath, error)) return false;
    if (!base.exec("BEGIN IMMEDIATE"))
        return base.fail("cannot keep the pattern index in " + wordBasePath, error);
    std::int64_t stamp = 0;
    const auto index = base.buildFromWords(error);
    if (index && base.keep(*index, stamp) && base.exec("COMMIT")) return true;
    if (index) base.fail("cannot keep the pattern index in " + wordBasePath, error);
    base.exec("ROLLBACK");
    return false;
}

namespace {

// Runs `write` and then builds and keeps the index, in one write transaction.
bool changeScores(const std::string& path, std::string& error,
                  const std::function<bool(Base&)>& write) {
    error.clear();
    Base base;
    if (!base.open(path, error)) return false;
    const std::string failure = "cannot keep the word scores in " + path;
    if (!base.exec("BEGIN IMMEDIATE")) return base.fail(failure, error);
    std::int64_t stamp = 0;
    if (base.exec(kKeepSchema) && base.exec(kScoreSchema) && write(base)) {
        const auto index = base.buildFromWords(error);
        if (index && base.keep(*index, stamp) && base.exec("COMMIT")) return true;
    }
    if (error.empty()) base.fail(failure, error);
    base.exec("ROLLBACK");
    return false;
}

}  // namespace

bool storeWordMerits(const std::string& wordBasePath,
                     const std::function<WordMerit(std::string_view word)>& meritOf,
                     std::string& error) {
    return changeScores(wordBasePath, error, [&](Base& base) {
        std::vector<std::string> words;
        {
            Statement st(base.db(), "SELECT word FROM entries");
            int rc = st ? SQLITE_ROW : SQLITE_ERROR;
            while (st && (rc = st.step()) == SQLITE_ROW) {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st.get(), 0));
                words.emplace_back(bytes ? bytes : "",
                                   static_cast<std::size_t>(sqlite3_column_bytes(st.get(), 0)));
            }
            if (rc != SQLITE_DONE) return false;
        }
        Statement put(base.db(),
                      "INSERT INTO word_scores(word, score, marks, own) VALUES(?1, ?2, ?3, 0)"
                      " ON CONFLICT(word) DO UPDATE SET score = excluded.score,"
                      " marks = excluded.marks WHERE own = 0");
        if (!put) return false;
        for (const std::string& word : words) {
            const WordMerit merit = meritOf(word);
            sqlite3_bind_blob(put.get(), 1, word.data(), static_cast<int>(word.size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(put.get(), 2, merit.score);
            sqlite3_bind_int(put.get(), 3, merit.marks);
            if (put.step() != SQLITE_DONE) return false;
            sqlite3_reset(put.get());
        }
        return true;
    });
}

bool storeOwnScores(const std::string& wordBasePath, const std::vector<OwnScore>& scores,
                    std::string& error) {
    return changeScores(wordBasePath, error, [&](Base& base) {
        Statement put(base.db(),
                      "INSERT OR REPLACE INTO word_scores(word, score, marks, own)"
                      " VALUES(?1, ?2, 0, 1)");
        if (!put) return false;
        for (const OwnScore& own : scores) {
            sqlite3_bind_blob(put.get(), 1, own.word.data(), static_cast<int>(own.word.size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(put.get(), 2, std::min<int>(own.score, WordMerit::kMaxScore));
            if (put.step() != SQLITE_DONE) return false;
            sqlite3_reset(put.get());
        }
        return true;
    });
}

std::shared_ptr<const PatternIndex> PatternIndexCache::get(const std::string& wordBasePath,
                                                           std::string& error) {
    error.clear();
    if (index_ && wordBasePath == path_) {
        Base base;
        if (!base.open(wordBasePath, error)) return nullptr;
        const std::int64_t kept = base.keptStamp();
        if (stamp_ != 0 ? kept == stamp_ : kept == 0 && fileState_ == fileState(wordBasePath))
            return index_;
    }
    std::int64_t stamp = 0;
    auto index = load(wordBasePath, stamp, error);
    if (!index) {
        index_.reset();
        return nullptr;
    }
    path_ = wordBasePath;
    stamp_ = stamp;
    fileState_ = fileState(wordBasePath);
    index_ = std::make_shared<const PatternIndex>(std::move(*index));
    return index_;
}

}  // namespace words
