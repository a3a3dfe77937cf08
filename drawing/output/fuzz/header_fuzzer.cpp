// "View Header" reads the first bytes of any file the user picks: its texts must cope with
// short and hostile input.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawing/output/tiffdiamodel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    volatile std::size_t sink = output::tiffHeaderText(bytes).size();
    sink = sink + output::bmpHeaderText(bytes).size();
    (void)sink;
    return 0;
}
