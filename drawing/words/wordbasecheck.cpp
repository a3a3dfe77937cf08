#include "drawing/words/wordbasecheck.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "drawing/words/lexnode.h"

namespace words {
namespace {

constexpr char kSqliteMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                   'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
// The SQLite database header is the first 100 bytes of the file.
constexpr std::size_t kHeaderSize = 100;

std::uint32_t bigEndian32(const unsigned char* p) {
    // The header stores its integers most significant byte first, so bytes 00 00 00 0A read as 10.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

bool nonEmptyFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

BaseRefusal damaged(const std::string& path, const std::string& detail) {
    return {"The word base " + path + " is damaged: " + detail + "; it was left as it is",
            LEXNODE_DAMAGED};
}

// The size the header gives the file, when SQLite itself would trust it (the count was
// written by the last change) and no journal is left to undo that change on opening.
std::int64_t sizeTheHeaderGives(const unsigned char* header, const std::string& path) {
    // Offset 16 holds the page size, where the value 1 stands for 65536; any other value that is
    // not a power of two from 512 upward makes the header untrusted.
    std::int64_t pageSize = header[16] << 8 | header[17];
    if (pageSize == 1) pageSize = 65536;
    const bool validPageSize = pageSize >= 512 && (pageSize & (pageSize - 1)) == 0;
    // Offset 24 is the change counter and offset 92 the counter the page count was valid for; when
    // they differ the page count at offset 28 is stale and no size is claimed.
    const bool countIsCurrent = std::memcmp(header + 24, header + 92, 4) == 0;
    if (!validPageSize || !countIsCurrent) return 0;
    // A journal or WAL file that is left over could still change the file on opening, so the
    // header's size is not trusted while one is non-empty.
    if (nonEmptyFile(path + "-journal") || nonEmptyFile(path + "-wal")) return 0;
    // Example: a page size of 4096 and a page count of 10 give 40960 bytes.
    return pageSize * bigEndian32(header + 28);
}

}  // namespace

std::string damagedText(const std::string& path) {
    return "The word base " + path + " is damaged; it was left as it is";
}

// `exists` is set before any refusal; a missing file is the only case that returns an empty
// refusal with `exists` false.
BaseRefusal refuseBeforeOpening(const std::string& path, bool& exists) {
    struct stat info {};
    exists = ::stat(path.c_str(), &info) == 0;
    if (!exists) return {};
    if (!S_ISREG(info.st_mode)) return {path + " is not a word base", LEXNODE_FAILED};
    if (info.st_size == 0)
        return {"The word base " + path + " is an empty file; it was left as it is",
                LEXNODE_DAMAGED};
    unsigned char header[kHeaderSize] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(header), kHeaderSize);
    const auto got = static_cast<std::size_t>(in.gcount());
    // Only the bytes actually read are compared. A file shorter than the magic passes when its
    // bytes match the start of the magic and is then reported as cut short below. A file that
    // yields no bytes at all is refused as no word base.
    if (std::memcmp(header, kSqliteMagic, std::min(got, sizeof kSqliteMagic)) != 0 || got == 0)
        return {path + " is not a word base; it was left unchanged", LEXNODE_FAILED};
    const auto size = static_cast<std::int64_t>(info.st_size);
    if (got < kHeaderSize)
        return damaged(path, "the file is cut short after " + std::to_string(size) + " bytes");
    // Zero means the header was not trusted, and since the file size is positive here, zero never
    // refuses. Example: a header claiming 40960 bytes on a 30000-byte file gives "cut short after
    // 30000 of its 40960 bytes".
    if (const std::int64_t whole = sizeTheHeaderGives(header, path); whole > size)
        return damaged(path, "the file is cut short after " + std::to_string(size) + " of its " +
                                 std::to_string(whole) + " bytes");
    return {};
}

BaseRefusal refuseOpened(sqlite3* db, const std::string& path) {
    int values[2] = {0, 0};
    const char* pragmas[2] = {"PRAGMA application_id", "PRAGMA user_version"};
    for (int i = 0; i < 2; ++i) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, pragmas[i], -1, &st, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) values[i] = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        if (rc == SQLITE_ROW) continue;
        const int kind = baseErrorKind(rc);
        if (kind == LEXNODE_DAMAGED) return damaged(path, sqlite3_errstr(rc));
        if (kind == LEXNODE_BUSY)
            return {"cannot read the word base " + path + ": " + busyText(), kind};
        return {"cannot read the word base " + path + ": " + sqlite3_errstr(rc), kind};
    }
    if (values[0] != kWordBaseApplicationId)
        return {path + " is not a word base; it was left unchanged", LEXNODE_FAILED};
    if (values[1] != kWordBaseSchemaVersion)
        return {path + " is a word base of another version; it was left unchanged", LEXNODE_FAILED};
    return {};
}

int baseErrorKind(int rc) {
    // Only the primary result code in the low byte is used, so an extended code falls into the
    // same kind as its primary code.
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

std::string busyText() { return "another program holds the word base locked; nothing was changed"; }

}  // namespace words
