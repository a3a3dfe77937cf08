// Reads any bytes as a recovery copy's side file: no fault, and a stamp read from it is written
// back as lines that read as the same stamp.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "drawing/shell/recoverystore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    shell::RecoveredCrossword copy;
    shell::readOriginText(text, copy);
    if (copy.stamp && shell::readStamp(shell::stampLines(*copy.stamp)) != copy.stamp) std::abort();
    return 0;
}
