// Any bytes as a collection index: the reader must end and stay inside the input, and an index
// it accepts must come back the same from its own written text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drawing/picturechooser/collectionindex.h"

namespace {

bool sameIndex(const picturechooser::CollectionIndex& a, const picturechooser::CollectionIndex& b) {
    if (a.groups.size() != b.groups.size()) return false;
    for (std::size_t g = 0; g < a.groups.size(); ++g) {
        const auto& x = a.groups[g];
        const auto& y = b.groups[g];
        if (x.folder != y.folder || x.caption != y.caption ||
            x.pictures.size() != y.pictures.size())
            return false;
        for (std::size_t p = 0; p < x.pictures.size(); ++p)
            if (x.pictures[p].fileName != y.pictures[p].fileName ||
                x.pictures[p].caption != y.pictures[p].caption)
                return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto reading = picturechooser::readCollectionIndex(bytes);
    if (!reading.ok()) return 0;
    const auto again =
        picturechooser::readCollectionIndex(picturechooser::writeCollectionIndex(reading.index));
    if (!again.ok() || !sameIndex(reading.index, again.index)) __builtin_trap();
    return 0;
}
