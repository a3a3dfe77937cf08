#include "drawing/words/collectfilenames.h"

namespace words {
namespace {

// The first `count` UTF-8 characters of `name`: continuation bytes (10xxxxxx) belong to the
// character before them.
std::string firstCharacters(const std::string& name, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < name.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(name[end]) & 0xC0) != 0x80;
        if (starts && characters++ == count) break;
    }
    return name.substr(0, end);
}

}  // namespace

void CollectFileNames::set(const std::string& name1, const std::string& name2) {
    list1 = firstCharacters(name1, kMaxName);
    list2 = firstCharacters(name2, kMaxName);
}

}  // namespace words
