// Reads any bytes as the layouts file "Gempoint.cnf": no fault, and the twelve slots read,
// once written, read back whole and write again to the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "drawing/clue/layoutfile.h"
#include "platform/messages.h"

namespace {

class QuietMessages : public platform::MessageService {
public:
    platform::Answer show(std::string_view, std::string_view, platform::Icon,
                          platform::Buttons buttons) override {
        return platform::defaultAnswer(buttons);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietMessages quiet;
    platform::setMessageService(&quiet);
    static clue::LayoutSlots slots, again;  // 12 squares of 2 KB: kept off the stack

    clue::readLayoutFile(std::string_view(reinterpret_cast<const char*>(data), size), slots);
    const std::string first = clue::layoutFileBytes(slots);
    if (clue::readLayoutFile(first, again) != clue::kLayoutSlots) std::abort();
    if (clue::layoutFileBytes(again) != first) std::abort();
    return 0;
}
