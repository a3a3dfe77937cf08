#pragma once
// A temporary folder for word-base tests and helpers to fill records.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "drawing/words/lexnode.h"
#include "platform/testsupport/tempfolder.h"

namespace words::testing {

// The bytes of the file at `path` ("" when it cannot be read).
inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class WordBaseFixture : public ::testing::Test {
protected:
    void TearDown() override { luk_base(); }
    std::string file(const std::string& name) const { return dir + "/" + name; }
    static std::string read(const std::string& path) { return fileBytes(path); }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    platform::testing::TempFolder temp_{"wordbase"};
    const std::string dir = temp_.dir();
};

// Makes a folder the working directory for its lifetime: the word base and its name lists are
// found in the working directory, as the installed program finds them in its folder.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const std::string& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// A word-base folder that is the working directory during each test.
class WordBaseInWorkingDirectory : public WordBaseFixture {
protected:
    void SetUp() override {
        WordBaseFixture::SetUp();
        inFolder_.emplace(dir);
    }
    void TearDown() override {
        inFolder_.reset();
        WordBaseFixture::TearDown();
    }

private:
    std::optional<ScopedWorkingDirectory> inFolder_;
};

// A zeroed record with `word` and the synonyms given.
inline BASESTRUCT record(const char* word, std::initializer_list<const char*> synonyms = {}) {
    BASESTRUCT r;
    std::memset(&r, 0, sizeof r);
    std::strncpy(r.word, word, sizeof r.word - 1);
    int i = 0;
    for (const char* s : synonyms) {
        std::strncpy(r.synonyms[i].text, s, sizeof r.synonyms[i].text - 1);
        r.synonyms[i].code = static_cast<unsigned char>(i + 1);
        ++i;
    }
    return r;
}

// Damages the word base at `path` as a failing disk would: every page after the first is
// overwritten, so the header and the schema on page 1 still read. Returns the damaged bytes.
inline std::string damagePagesAfterTheFirst(const std::string& path) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    unsigned char size[2] = {};
    file.seekg(16);
    file.read(reinterpret_cast<char*>(size), 2);
    const std::streamoff pageSize = size[0] == 0 && size[1] == 1 ? 65536 : size[0] << 8 | size[1];
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    EXPECT_GT(end, 2 * pageSize) << "a base of one or two pages shows no damage";
    file.seekp(pageSize);
    const std::string garbage(static_cast<size_t>(end - pageSize), '\xA5');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    file.close();
    return fileBytes(path);
}

// Overwrites the first page of `table` (its root) in the base at `path`, so every read of
// that table fails and the rest of the file still reads. Returns the damaged bytes.
inline std::string damageTable(const std::string& path, const char* table) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::streamoff root = 0, pageSize = 0;
    sqlite3_prepare_v2(
        db,
        "SELECT rootpage, (SELECT page_size FROM pragma_page_size) FROM sqlite_schema "
        "WHERE name = ?1",
        -1, &st, nullptr);
    sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
    if (sqlite3_step(st) == SQLITE_ROW) {
        root = sqlite3_column_int64(st, 0);
        pageSize = sqlite3_column_int64(st, 1);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_GT(root, 1) << table;
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp((root - 1) * pageSize);
    const std::string garbage(static_cast<size_t>(pageSize), '\xA5');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    file.close();
    return fileBytes(path);
}

// A word base at `path` holding HUND and enough other words for several pages, then damaged.
// Returns the damaged bytes, which nothing may change.
inline std::string makeDamagedBase(const std::string& path) {
    EXPECT_EQ(open_base_file(path.c_str(), 1), 1) << Base_Error();
    Base_BeginBatch();
    for (int i = 0; i < 60; ++i) {
        BASESTRUCT r = record(i == 0 ? "HUND" : ("WORD" + std::to_string(i)).c_str(),
                              {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT"});
        std::memset(r.text, 'x', 300);
        EXPECT_EQ(Base_Save(&r), 1) << Base_Error();
    }
    EXPECT_EQ(Base_EndBatch(1), 1) << Base_Error();
    luk_base();
    return damagePagesAfterTheFirst(path);
}

}  // namespace words::testing
