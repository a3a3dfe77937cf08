/*
 * Checks the wizard's disk-space arithmetic against tables of expected numbers. It covers
 * neededSpaceMb over program choices with and without a missing prerequisite, the
 * browser-installer rule over all sixteen probe combinations, the Mb/Kb display, the
 * byte-to-megabyte rounding of free space, and the enough-space comparison. Each row records its
 * own case, so a failing row is named in the output.
 */
#include "setup/common/neededspace.h"

#include <gtest/gtest.h>

namespace wizard {
namespace {

// Sets only the four program flags and leaves the other SetupChoices fields at their defaults.
SetupChoices programs(bool solver, bool compact, bool generator, bool drawing) {
    SetupChoices c;
    c.installSolver = solver;
    c.solverCompact = compact;
    c.installGenerator = generator;
    c.installDrawingProgram = drawing;
    return c;
}

const Probes allPresent{};
// Probe values in declaration order; with these values the browser installer is reserved. Every
// row that installs something needs 160 MB more than with allPresent, for example 431 − 271.
const Probes noHtm{false, true, true, false};

// Typical minus compact is 271 − 186 = 85, the saving of the compact solver. The compact flag
// without the solver costs the same as the drawing program alone (163), so the flag counts only
// together with the solver.
TEST(NeededSpace, ChoicesWithAndWithoutPrerequisites) {
    struct Row {
        const char* name;
        SetupChoices choices;
        double present;
        double missing;
    } rows[] = {
        {"typical", programs(true, false, true, true), 271, 431},
        {"compact", programs(true, true, true, true), 186, 346},
        {"drawing program alone", programs(false, false, false, true), 163, 323},
        {"compact solver alone", programs(true, true, false, false), 6, 166},
        {"compact flag without solver", programs(false, true, false, true), 163, 323},
        {"nothing", programs(false, false, false, false), 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(neededSpaceMb(r.choices, allPresent), r.present) << r.name;
        EXPECT_DOUBLE_EQ(neededSpaceMb(r.choices, noHtm), r.missing) << r.name;
    }
}

// The expected value restates the rule: the installer is needed when the htm handler is missing,
// or on Windows 95 when the chm handler or DCOM is missing. With the drawing program alone this
// adds 160 to 163, giving 323.
TEST(NeededSpace, BrowserInstallerReservedForEveryProbeCombination) {
    for (int bits = 0; bits < 16; ++bits) {
        Probes p{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
        bool expected = !p.htmHandler || (p.windows95 && (!p.chmHandler || !p.dcomEnabled));
        EXPECT_EQ(browserInstallerNeeded(p), expected) << "probe bits " << bits;
        EXPECT_DOUBLE_EQ(neededSpaceMb(programs(false, false, false, true), p),
                         expected ? 323 : 163)
            << "probe bits " << bits;
    }
}

// Values of 2 and up are shown as whole megabytes rounded half to even, and smaller values as
// kilobytes, for example 1.5 × 1024 = 1536.
TEST(NeededSpace, ShownInMegabytesFromTwoAndKilobytesBelow) {
    EXPECT_EQ(formatNeededSpace(271), "271 Mb");
    EXPECT_EQ(formatNeededSpace(6), "6 Mb");
    EXPECT_EQ(formatNeededSpace(2), "2 Mb");
    EXPECT_EQ(formatNeededSpace(2.5), "2 Mb");  // half to even
    EXPECT_EQ(formatNeededSpace(3.5), "4 Mb");
    EXPECT_EQ(formatNeededSpace(1.5), "1536 Kb");
    EXPECT_EQ(formatNeededSpace(0), "0 Kb");
}

// -1 is the failure value of freeBytesAt and maps to 0 MB; 2.5 MB rounds to 2 and 3.5 MB rounds to
// 4.
TEST(FreeSpace, BytesRoundHalfToEvenAndFailureGivesZero) {
    EXPECT_EQ(megabytesOf(-1), 0);
    EXPECT_EQ(megabytesOf(0), 0);
    EXPECT_EQ(megabytesOf(2.5 * 1048576), 2);
    EXPECT_EQ(megabytesOf(3.5 * 1048576), 4);
    EXPECT_EQ(megabytesOf(3.4 * 1048576), 3);
    EXPECT_EQ(megabytesOf(5000.0 * 1048576), 5000);
}

// Passes when free ≥ needed; a failed free-space query reads as 0, so it fails every choice except
// installing nothing.
TEST(FreeSpace, ExactFitPassesAndOneMegabyteLessFails) {
    EXPECT_TRUE(enoughSpace(271, 271));
    EXPECT_FALSE(enoughSpace(270, 271));
    EXPECT_TRUE(enoughSpace(0, 0));
    EXPECT_FALSE(enoughSpace(0, 6));  // failed query with any choice
}

}  // namespace
}  // namespace wizard
