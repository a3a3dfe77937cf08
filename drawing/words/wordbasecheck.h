#pragma once
// Whether a file is a whole word base of ours, told once and plainly: the checks the library
// and the pattern store both make before they trust what they read. A base is never written
// or replaced because of what these find.
#include <string>

struct sqlite3;

namespace words {

// "Lxnd": marks an SQLite file as a word base of ours.
inline constexpr int kWordBaseApplicationId = 0x4C786E64;
inline constexpr int kWordBaseSchemaVersion = 1;

// Why a base was refused (UTF-8) and the kind of refusal, a LEXNODE_ code; an empty `why`
// is a base that may be read.
struct BaseRefusal {
    std::string why;
    int code = 0;
    explicit operator bool() const { return !why.empty(); }
};

// Looks at the file at `path` before SQLite opens it: not a plain file, an empty file, one
// that does not begin as an SQLite file, or one cut short of the pages its header counts.
// `exists` tells a missing file, which is no refusal here.
BaseRefusal refuseBeforeOpening(const std::string& path, bool& exists);

// Looks at the opened base `db`: its first page cannot be read (damaged), or it is no word
// base of ours, or one of another version.
BaseRefusal refuseOpened(sqlite3* db, const std::string& path);

// The sentence that ends every message about a damaged base.
std::string damagedText(const std::string& path);

// The kind of failure (a LEXNODE_ code) an SQLite result stands for.
int baseErrorKind(int rc);
// What a call says when another program held the base locked longer than it waits.
std::string busyText();

}  // namespace words
