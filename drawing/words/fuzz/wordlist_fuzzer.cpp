// Word list files: any bytes give entries of letters only, within the longest word and the
// score range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "drawing/words/patternindex.h"
#include "drawing/words/wordlistfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const words::WordList list =
        words::readWordList(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const words::WordListEntry& entry : list.entries) {
        if (entry.word.empty() || entry.word.size() > words::PatternIndex::kMaxLength) std::abort();
        for (const char c : entry.word)
            if (!words::PatternIndex::isLetter(static_cast<unsigned char>(c))) std::abort();
        if (entry.score && *entry.score > words::WordMerit::kMaxScore) std::abort();
    }
    return 0;
}
