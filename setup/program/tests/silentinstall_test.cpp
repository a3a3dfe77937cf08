/*
 * Tests the unattended mode: option parsing, and full runs of runSilent on the medium assembled by
 * InstallFixture, whose product and group paths, view and message recorder the Silent fixture
 * shares. Each run builds a fresh Wizard and EngineCopyingStep and copies the wizard's final
 * choices into the fixture so the tests can check them.
 */
#include "setup/program/silentinstall.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "setup/engine/desktopentry.h"
#include "setup/engine/enginecopyingstep.h"
#include "setup/engine/tests/installfixture.h"

namespace engine {
namespace {
using namespace engine::testing;
using namespace platform::testing;

TEST(SilentOptions, ParsesTheOptionsAndRefusesWhatItCannotUse) {
    std::string error;
    auto o = parseSilentOptions({"--silent", "--type", "custom", "--programs", "solver,drawing",
                                 "--dest", "/opt", "--folder", "X", "--group", "G"},
                                &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->type, wizard::SetupType::Custom);
    EXPECT_EQ(*o->programs, (std::vector<wizard::Program>{wizard::Program::Solver,
                                                          wizard::Program::DrawingProgram}));
    EXPECT_EQ(o->destination, "/opt");
    EXPECT_EQ(o->folder, "X");
    EXPECT_EQ(o->group, "G");

    // Each list fails on its own: an unknown type, a missing value, an unknown program, a program
    // list without the custom type, and an unknown option.
    for (const auto& bad :
         std::vector<std::vector<std::string>>{{"--type", "huge"},
                                               {"--type"},
                                               {"--type", "custom", "--programs", "editor"},
                                               {"--programs", "solver"},
                                               {"--colour", "red"}}) {
        error.clear();
        EXPECT_FALSE(parseSilentOptions(bad, &error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
    // "--silent" is skipped, so the next word is checked as an option name and refused.
    EXPECT_FALSE(parseSilentOptions({"--silent", "extra"}, &error));
    EXPECT_EQ(error, "unknown option extra") << "a word that takes no value is not an option";
}

class Silent : public ::testing::Test, public InstallFixture {
protected:
    // Every test needs the medium; a failed assembly stops the test before any run.
    void SetUp() override { ASSERT_TRUE(assembled) << assembleError; }

    int run(const std::vector<std::string>& args) {
        std::string error;
        auto options = parseSilentOptions(args, &error);
        EXPECT_TRUE(options) << error;
        wizard::Wizard wizard;
        EngineCopyingStep step(view, medium + "setup");
        const int code = runSilent(wizard, *options, step);
        choices = wizard.choices();
        return code;
    }
};

TEST_F(Silent, DefaultPathInstallsTheDrawingProgramAlone) {
    // Without --type the default path is taken: only the drawing program is installed, and its
    // menu file lands in the fixture's default group.
    ASSERT_EQ(run({"--dest", dir / "opt", "--folder", "Crossword Fennix"}), 0);
    EXPECT_TRUE(exists(product + "Draw/Vartel.exe"));
    EXPECT_FALSE(exists(product + "Quenzor"));
    EXPECT_FALSE(exists(product + "Brantov"));
    EXPECT_TRUE(exists(group + "Pellomir.desktop")) << "the default group";
}

TEST_F(Silent, CustomTypeInstallsTheProgramsNamedInTheGroupNamed) {
    // Naming only the generator unticks the drawing program, and --group puts the menu file in a
    // folder of that name.
    ASSERT_EQ(run({"--type", "custom", "--programs", "generator", "--dest", dir / "opt", "--folder",
                   "Crossword Fennix", "--group", "Puzzles"}),
              0);
    EXPECT_TRUE(exists(product + "Brantov/Brantov.exe"));
    EXPECT_FALSE(exists(product + "Draw"));
    EXPECT_TRUE(exists(choices.startMenuPrograms + "Puzzles/Brantov.desktop"));
}

// The command line names folders in UTF-8: the destination and the group keep every letter,
// those the wizard's code page lacks too, in the folders, the menu files and the titles.
TEST_F(Silent, NamesFromTheCommandLineKeepEveryLetter) {
    const std::string lodz =
        "\xc5\x81\xc3\xb3"
        "d\xc5\xba";  // "Łódź"
    const std::string puzzles =
        "\xc5\x81"
        "amig\xc5\x82\xc3\xb3wki \xf0\x9f\x98\x80";  // "Łamigłówki 😀"
    ASSERT_EQ(run({"--dest", dir / lodz, "--folder", "Crossword Fennix", "--group", puzzles}), 0);
    // The destination base gains a trailing '/', while the group name is kept exactly as given.
    EXPECT_EQ(choices.destinationBase, dir / lodz + "/");
    EXPECT_EQ(choices.programFolder, puzzles);
    EXPECT_TRUE(exists(dir / lodz + "/Crossword Fennix/Draw/Vartel.exe"));
    EXPECT_TRUE(exists(choices.startMenuPrograms + puzzles + "/Pellomir.desktop"));
    EXPECT_NE(readFile(choices.startMenuPrograms + puzzles + "/Pellomir.desktop")
                  .find("Path=" + dir / lodz + "/Crossword Fennix/Draw/"),
              std::string::npos);
    // menuGroupFiles derives the .directory and .menu file names from the group name, which must
    // appear in them in the same UTF-8 bytes.
    const auto files = menuGroupFiles(choices.programFolder);
    EXPECT_NE(files.directoryEntry.find("crossword-" + puzzles + ".directory"), std::string::npos);
    EXPECT_NE(files.menuFile.find("crossword-" + puzzles + ".menu"), std::string::npos);
    EXPECT_NE(readFile(files.directoryEntry).find("Name=" + puzzles + "\n"), std::string::npos);
    EXPECT_NE(readFile(files.menuFile).find("<Name>" + puzzles + "</Name>"), std::string::npos);
}

TEST_F(Silent, StopsWithAnErrorCodeAndTheMessage) {
    // A file already at a target path with different content stops the default run with 1 and a
    // single box captioned Warning.
    writeFile(product + "Draw/Lexnode.dll", std::string(1000, 'x'));
    EXPECT_EQ(run({"--dest", dir / "opt", "--folder", "Crossword Fennix"}), 1);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].caption, "Warning");

    recorder.shown.clear();
    // An empty program list ticks nothing, so the program page refuses Next with its message and
    // the run ends with 1.
    EXPECT_EQ(run({"--type", "custom", "--programs", "", "--dest", dir / "opt"}), 1);
    ASSERT_EQ(recorder.shown.size(), 1u) << "the no-program message";
    EXPECT_EQ(recorder.shown[0].caption, "Crossword ");
}

}  // namespace
}  // namespace engine
