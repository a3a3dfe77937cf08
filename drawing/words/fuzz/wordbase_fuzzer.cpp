// Any bytes as a word-base file: opening it, browsing it and searching its pattern index must
// end, stay inside their buffers, and leave a file they refused exactly as it was.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "drawing/words/lexnode.h"
#include "drawing/words/patternstore.h"

namespace {

const std::string& basePath() {
    static const std::string path = [] {
        char folder[] = "/tmp/wordbase-fuzz-XXXXXX";
        if (!::mkdtemp(folder)) __builtin_trap();
        return std::string(folder) + "/xwords.dat";
    }();
    return path;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = basePath();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ::unlink((path + "-journal").c_str());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    if (!open_base_file(path.c_str(), 0)) {
        if (readFile(path) != bytes) __builtin_trap();  // a refused file is never touched
    } else {
        static BASESTRUCT record;
        std::memset(&record, 0, sizeof record);
        for (int i = 0; i < 20 && Base_Naste(&record); ++i) {
            if (!std::memchr(record.word, '\0', sizeof record.word)) __builtin_trap();
        }
        char status[LEXNODE_STATUS_SIZE] = "";
        Giv_Status(status);
        luk_base();
        std::string error;
        if (const auto index = words::loadPatternIndex(path, error)) (void)index->match("?A*", 10);
    }
    return 0;
}
