#include "drawing/words/collectfilenames.h"

namespace words {

void CollectFileNames::set(const std::string& name1, const std::string& name2) {
    list1 = name1.substr(0, kMaxName);
    list2 = name2.substr(0, kMaxName);
}

}  // namespace words
