#include "pictureseparation.h"

#include <algorithm>

namespace output {

Cmyk pictureToCmyk(unsigned char r, unsigned char g, unsigned char b) {
    const int k = 255 - std::max({r, g, b});
    if (k == 255) return {0, 0, 0, 255};
    // Each ink covers what the component lacks beyond K's share, in the light K leaves; so
    // printed over each other the inks give back the component's light, rounded to the nearest.
    const int light = 255 - k;
    const auto ink = [light, k](int component) {
        const int lacking = 255 - component - k;
        return static_cast<unsigned char>((lacking * 255 + light / 2) / light);
    };
    return {ink(r), ink(g), ink(b), static_cast<unsigned char>(k)};
}

}  // namespace output
