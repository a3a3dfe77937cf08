/*
 * Tests the separation of picture colours from RGB into CMYK inks. First a table of colours with
 * their expected inks is checked, then a sweep over the colour cube checks that the inks print
 * back each colour within rounding.
 */
#include "drawing/output/pictureseparation.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace output {
namespace {

struct SeparationCase {
    const char* name;
    unsigned char r, g, b;
    Cmyk expected;
};

// Black ink takes what the lightest component leaves, 255 minus the largest of r, g and b. For the
// yellow 245, 200, 20, K is 10 and C is 0. M comes from (255 - m) * 245 / 255 = 200, so m is about
// 46.8, rounded to 47.
const SeparationCase kSeparationCases[] = {
    {"white takes no ink", 255, 255, 255, {0, 0, 0, 0}},
    {"black is K alone", 0, 0, 0, {0, 0, 0, 255}},
    {"mid grey is K alone", 128, 128, 128, {0, 0, 0, 127}},
    {"light grey is K alone", 230, 230, 230, {0, 0, 0, 25}},
    {"dark grey is K alone", 1, 1, 1, {0, 0, 0, 254}},
    {"red", 255, 0, 0, {0, 255, 255, 0}},
    {"green", 0, 255, 0, {255, 0, 255, 0}},
    {"blue", 0, 0, 255, {255, 255, 0, 0}},
    {"yellow", 255, 255, 0, {0, 0, 255, 0}},
    {"cyan", 0, 255, 255, {255, 0, 0, 0}},
    {"magenta", 255, 0, 255, {0, 255, 0, 0}},
    {"dark red keeps full inks under K", 128, 0, 0, {0, 255, 255, 127}},
    {"the crossword maker's yellow", 245, 200, 20, {0, 47, 234, 10}},
    {"orange", 255, 128, 0, {0, 127, 255, 0}},
    {"pale blue", 200, 220, 255, {55, 35, 0, 0}},
};

TEST(PictureToCmyk, SeparatesWithGreyComponentReplacement) {
    for (const SeparationCase& c : kSeparationCases) {
        EXPECT_EQ(pictureToCmyk(c.r, c.g, c.b), c.expected) << c.name;
    }
}

// Printed over each other, the inks give back every component within rounding: no colour
// drifts towards black as the drawing's ink rules make it.
TEST(PictureToCmyk, InksGiveBackTheColourOverTheWholeCube) {
    // Steps of 5 end exactly on 255, so white, black and the pure colours are among the points
    // checked.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const Cmyk ink =
                    pictureToCmyk(static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                  static_cast<unsigned char>(b));
                // At least one of C, M and Y is zero, so the grey part common to all three is
                // carried by K alone.
                ASSERT_EQ(std::min({ink.c, ink.m, ink.y}), 0) << r << ' ' << g << ' ' << b;
                // light gives back a component from its ink and K. With C 0 and K 10, (255 - 0) *
                // 245 / 255 = 245, the red of the yellow above.
                const auto light = [&ink](int inkValue) {
                    return (255.0 - inkValue) * (255.0 - ink.k) / 255.0;
                };
                ASSERT_NEAR(light(ink.c), r, 1.0) << r << ' ' << g << ' ' << b;
                ASSERT_NEAR(light(ink.m), g, 1.0) << r << ' ' << g << ' ' << b;
                ASSERT_NEAR(light(ink.y), b, 1.0) << r << ' ' << g << ' ' << b;
            }
}

}  // namespace
}  // namespace output
