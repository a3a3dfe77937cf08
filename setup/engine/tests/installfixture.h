/*
 * Test fixture that points HOME and the registry store at a temporary folder, assembles a medium
 * there, and fills the setup choices so that `install()` runs the real engine. The constructor
 * sets the environment, builds the medium and derives `product` and `group`. Tests then change
 * `choices`, for example through `drawingAlone()` or `typical()`, call `install()` once or more,
 * and read results back through `hklm`/`hkcr`, the recorders and `view`. Messages and process runs
 * go to the recorders while the fixture lives.
 */
#pragma once
// An installation in a temporary folder: its own HOME, registry store and medium, assembled
// from the manifest with the drawing program built here.
#include <stdlib.h>

#include <string>

#include "platform/messages.h"
#include "platform/process.h"
#include "platform/testsupport/tempfolder.h"
#include "setup/common/systemlookups.h"
#include "setup/engine/installengine.h"
#include "setup/engine/mediumassembly.h"
#include "setup/engine/registrystore.h"

namespace engine::testing {

// Stands in for the wizard's copying page: it keeps every progress position and question it
// receives, and answers each question with `answer`, which accepts by default.
class RecordingView : public CopyingView {
public:
    void setProgress(int position) override { positions.push_back(position); }
    bool confirm(const std::string& question, wizard::LanguageCode) override {
        questions.push_back(question);
        return answer;
    }
    std::vector<int> positions;
    std::vector<std::string> questions;
    bool answer = true;
};

class InstallFixture {
public:
    // The environment is set before the medium is assembled and before any path is derived from
    // HOME. Unsetting the XDG variables makes data and configuration folders follow HOME.
    InstallFixture() : messages_(recorder), processes_(processes) {
        ::setenv("HOME", (dir / "home").c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        ::setenv("CROSSWORD_REGISTRY", (dir / "registry").c_str(), 1);
        // The trailing slash lets `install()` form the setup program's path as `medium + "setup"`.
        medium = dir / "medium/";
        const std::string source = TRELMO_SOURCE_DIR;
        MediumSources s{ENGINE_TEST_DRAWING_PROGRAM,
                        ENGINE_TEST_DRAWING_PROGRAM,
                        ENGINE_TEST_UNINSTALLER,
                        source + "/setup/engine/medium",
                        source + "/drawing/resources/help/Vartel.chm",
                        source + "/examples/sample13x10.kzt",
                        source + "/examples/sample13x10.kzt",
                        "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
                        "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Italic.ttf",
                        "",
                        ENGINE_TEST_WORDBASE_LIBRARY};
        std::string error;
        // A failure does not throw here; `assembled` and `assembleError` let each test's SetUp
        // report it.
        assembled = assembleMedium(medium, s, &error);
        assembleError = error;

        // The base folders end in "/", so `product` and `group` are plain concatenations, e.g.
        // `<dir>/opt/` + "Crossword Fennix" + "/".
        choices.destinationBase = dir / "opt/";
        choices.productFolder = "Crossword Fennix";
        choices.startMenuPrograms = wizard::startMenuProgramsFolder() + "/";
        choices.programFolder = "Crossword";
        drawingAlone();
        product = choices.destinationBase + choices.productFolder + "/";
        group = choices.startMenuPrograms + "Crossword/";
    }

    // The destination page's choice: the drawing program alone, in the build language.
    void drawingAlone() {
        choices.installSolver = choices.solverCompact = choices.installGenerator = false;
        choices.installDrawingProgram = true;
        choices.drawingProgramLanguage = choices.generatorLanguage = 9;
        choices.solverMainLanguage = choices.solverHelpLanguage = 9;
        choices.solverDictionaryLanguage = 9;
    }
    // Adds the solver and generator to the drawing program and keeps the languages already chosen;
    // `compact` sets only `solverCompact`.
    void typical(bool compact = false) {
        choices.installSolver = choices.installGenerator = choices.installDrawingProgram = true;
        choices.solverCompact = compact;
    }

    // Each call builds a new engine from the current `choices`, so changes made between calls take
    // effect. Installing again reuses the same medium.
    InstallResult install(wizard::LanguageCode uiLanguage = 9) {
        InstallEngine engine(choices, view, medium + "setup", uiLanguage);
        return engine.run();
    }

    std::string hklm(const KeyPath& key, const std::string& name) const {
        return readRegistryString(Hive::LocalMachine, key, name);
    }
    // Reads the key's default value, which is named by the empty string.
    std::string hkcr(const KeyPath& key) const {
        return readRegistryString(Hive::ClassesRoot, key, "");
    }

    platform::testing::TempFolder dir;
    platform::MessageRecorder recorder;
    // No font cache or desktop database is rebuilt: the commands are only recorded.
    platform::ProcessRecorder processes;
    RecordingView view;
    wizard::SetupChoices choices;
    std::string medium, product, group;
    bool assembled = false;
    std::string assembleError;

private:
    // Declared after `recorder` and `processes`, so those exist when these scoped services are
    // built and outlive them when they are torn down.
    platform::ScopedMessageService messages_;
    platform::ScopedProcessRunner processes_;
};

}  // namespace engine::testing
