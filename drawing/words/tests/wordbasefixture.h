#pragma once
// A temporary folder for word-base tests and helpers to fill records.
#include <gtest/gtest.h>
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

class WordBaseFixture : public ::testing::Test {
protected:
    void TearDown() override { luk_base(); }
    std::string file(const std::string& name) const { return dir + "/" + name; }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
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

}  // namespace words::testing
