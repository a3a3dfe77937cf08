#pragma once
// What the batch command tests share: a fresh folder for each test, the messages recorded
// instead of shown, and a command line run as the program gets it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "drawing/batch/batch.h"
#include "drawing/batch/batch_support.h"
#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace batch {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class BatchCommandTest : public ::testing::Test {
protected:
    // One toolkit for the rest of the run, made as the painting commands make theirs: the
    // fonts made are cached across paints.
    static void keepToolkitRunning() {
        makeApplication().release();  // lives until exit
    }

    // The program run with `words` after its name; nullopt when they name no batch command.
    static std::optional<int> runProgram(std::vector<std::string> words) {
        words.insert(words.begin(), "Trelmo");
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        return runBatchCommand(static_cast<int>(argv.size()), argv.data());
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    platform::testing::TempFolder temp_{"batch-test"};
    const std::filesystem::path dir_ = temp_.fsPath();
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

}  // namespace batch
