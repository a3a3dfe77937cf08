// Any bytes as the pattern index kept in a word base, and as a pattern: fromBytes must refuse
// or give an index whose lists name its own words, and a search must end inside the index.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drawing/words/patternindex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte is the pattern's length, the pattern follows, the rest is the index.
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view pattern = bytes.substr(0, data[0] % 24);
    const std::string_view kept = bytes.substr(pattern.size());
    const auto index = words::PatternIndex::fromBytes(kept);
    if (!index) return 0;
    const std::size_t count = index->words().size();
    for (std::size_t length = 0; length <= index->maxLength() + 1; ++length) {
        for (const std::uint32_t id : index->ofLength(length))
            if (id >= count || index->words()[id].size() != length) __builtin_trap();
        for (std::size_t position = 0; position < length; ++position)
            for (const std::uint32_t id : index->withLetterAt(length, position, 'E'))
                if (id >= count || index->words()[id][position] != 'E') __builtin_trap();
    }
    for (const std::uint32_t id : index->matchIds(pattern, 50))
        if (id >= count) __builtin_trap();
    return 0;
}
