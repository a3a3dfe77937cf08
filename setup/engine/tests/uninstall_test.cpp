// Uninstalling in the awkward cases: paths through symbolic links, several installations side
// by side removed in any order, a run stopped half way, remains of a stopped setup, and the
// font cache.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/registry.h"
#include "platform/testsupport/filesizelimit.h"
#include "setup/engine/desktopentry.h"
#include "setup/engine/fontcache.h"
#include "setup/engine/tests/installfixture.h"
#include "setup/engine/uninstaller.h"
#include "setup/engine/uninstallerrun.h"

namespace engine {
namespace {
using namespace engine::testing;
using namespace platform::testing;
namespace fs = std::filesystem;

const KeyPath kUninstallInfo{"SOFTWARE", "CrossWord Fennix", "Quenzor", "UnInstallInfo"};
const KeyPath kUninstallEntry{"SOFTWARE",       "Microsoft", "Windows",
                              "CurrentVersion", "UnInstall", "CrossWord Fennix"};

bool suiteKeyExists() {
    return platform::RegistryKey(Hive::LocalMachine).open("SOFTWARE\\CrossWord Fennix").has_value();
}

// Runs a program through the shell; its exit status, standard error in `err`.
int runCommand(const std::string& command, const std::string& errFile, std::string* err) {
    const int status = std::system((command + " >/dev/null 2>'" + errFile + "'").c_str());
    *err = readFile(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Uninstall : public ::testing::Test, public InstallFixture {
protected:
    void SetUp() override { ASSERT_TRUE(assembled) << assembleError; }

    // The installed drawing program starts and finds what setup registered for it.
    void expectDrawingProgramStarts(const std::string& productFolder) {
        if (std::string(ENGINE_TEST_DRAWING_PROGRAM) == "/bin/true") return;
        std::string err;
        const int code = runCommand("cd '" + productFolder +
                                        "Draw/' && QT_QPA_PLATFORM=offscreen ./Vartel.exe "
                                        "--words primero.kzt",
                                    dir / "err.txt", &err);
        EXPECT_EQ(code, 0) << productFolder << err;
        EXPECT_EQ(err.find("not correctly installed"), std::string::npos) << productFolder;
    }
};

TEST_F(Uninstall, PathsThroughSymbolicLinksAreTheSameInstallation) {
    // The home folder is a link, and the destination below it too: the log and the registry
    // hold the paths as given, the uninstaller finds itself at the resolved one.
    fs::create_directories(dir / "real/home");
    fs::create_directories(dir / "real/apps");
    fs::create_directory_symlink(dir / "real/home", dir / "home-link");
    fs::create_directory_symlink(dir / "real/apps", dir / "home-link/apps");
    ::setenv("HOME", (dir / "home-link").c_str(), 1);
    choices.startMenuPrograms = wizard::startMenuProgramsFolder() + "/";
    choices.destinationBase = dir / "home-link/apps/";
    group = choices.startMenuPrograms + "Crossword/";
    ASSERT_EQ(install(), InstallResult::Completed);
    const std::string resolved = dir / "real/apps/Crossword Fennix/";
    ASSERT_TRUE(exists(resolved + "UnInst.exe"));
    ASSERT_TRUE(exists(group + "Pellomir.desktop"));

    // The real uninstaller, started through the link as the uninstall entry names it.
    std::string err;
    EXPECT_EQ(
        runCommand("'" + hklm(kUninstallEntry, "UninstallString") + "'", dir / "err.txt", &err), 0)
        << err;
    EXPECT_TRUE(err.starts_with("UnInst: Removed ")) << "the result on standard error: " << err;
    EXPECT_FALSE(exists(resolved));
    EXPECT_FALSE(exists(group));
    EXPECT_FALSE(exists(dir / "real/home/.local/share/mime/packages/trelmo-crossword.xml"));
    EXPECT_FALSE(suiteKeyExists());
    EXPECT_TRUE(exists(dir / "real/apps")) << "there before";
}

// What UnInst says goes through the message service, which is a box where there is a display
// and standard error always: each refusal, with the folder it looked in, and the result.
TEST_F(Uninstall, RefusalsAndResultGoToTheMessageService) {
    const std::string lodz = dir /
                             "\xc5\x81\xc3\xb3"
                             "d\xc5\xba";  // "Łódź": shown in 1252 text as "?ód?"
    EXPECT_EQ(runUninstaller({}, ""), 2);
    EXPECT_EQ(runUninstaller({lodz}, "/ignored"), 2);
    ASSERT_EQ(install(), InstallResult::Completed);
    EXPECT_EQ(runUninstaller({}, product.substr(0, product.size() - 1)), 0);
    EXPECT_FALSE(exists(product));

    ASSERT_EQ(recorder.shown.size(), 3u);
    for (const auto& shown : recorder.shown) EXPECT_EQ(shown.caption, "UnInst");
    EXPECT_EQ(recorder.shown[0].text, "Cannot find the folder of the installation.");
    EXPECT_EQ(recorder.shown[0].icon, platform::Icon::Stop);
    EXPECT_EQ(recorder.shown[1].text, "There is no \"UnInst.inf\" in " + (dir / "?\xf3") + "d?.");
    EXPECT_TRUE(recorder.shown[2].text.starts_with("Removed ")) << recorder.shown[2].text;
    EXPECT_EQ(recorder.shown[2].icon, platform::Icon::Information);
}

TEST_F(Uninstall, LogThatNamesNothingHereRemovesNothing) {
    ASSERT_EQ(install(), InstallResult::Completed);
    // A log copied from an installation elsewhere.
    std::string log = readFile(product + "UnInst.inf");
    for (size_t at; (at = log.find(dir.path())) != std::string::npos;)
        log.replace(at, dir.path().size(), "/elsewhere/");
    writeFile(product + "UnInst.inf", log);

    std::string err;
    EXPECT_EQ(runCommand("'" + product + "UnInst.exe'", dir / "err.txt", &err), 1);
    EXPECT_NE(err.find("Nothing was removed"), std::string::npos) << err;
    for (const auto& kept : {product + "UnInst.exe", product + "UnInst.inf",
                             product + "Draw/Vartel.exe", group + "Pellomir.desktop"})
        EXPECT_TRUE(exists(kept)) << kept;
    EXPECT_EQ(hklm(kUninstallEntry, "UninstallString"), product + "UnInst.exe");
}

TEST_F(Uninstall, ThreeInstallationsRemovedInEveryOrderLeaveTheOthersWorking) {
    // Installed in the order 0, 1, 2; the first with all three programs.
    const std::array<std::string, 3> names{"First", "Second", "Third"};
    std::array<std::string, 3> folders;
    for (int i = 0; i < 3; ++i) folders[i] = choices.destinationBase + names[i] + "/";
    const std::string thumbnailer = dir / "home/.local/share/thumbnailers/trelmo.thumbnailer";
    std::array<int, 3> order{0, 1, 2};
    do {
        for (int i = 0; i < 3; ++i) {
            choices.productFolder = names[i];
            if (i == 0)
                typical();
            else
                drawingAlone();
            ASSERT_EQ(install(), InstallResult::Completed) << names[i];
        }
        std::array<bool, 3> present{true, true, true};
        for (int step = 0; step < 3; ++step) {
            const int removed = order[step];
            const std::string trace = "removing " + names[order[0]] + ", " + names[order[1]] +
                                      ", " + names[order[2]] + "; step " + std::to_string(step);
            SCOPED_TRACE(trace);
            EXPECT_FALSE(uninstallProduct(folders[removed]).refused);
            present[removed] = false;
            EXPECT_FALSE(exists(folders[removed]));
            int latest = -1;
            for (int i = 0; i < 3; ++i)
                if (present[i]) latest = i;
            if (latest < 0) break;
            // The shared values are those of the most recent remaining installation.
            EXPECT_EQ(hklm(kUninstallInfo, "InstalledTo"), folders[latest]);
            EXPECT_EQ(hklm(kUninstallEntry, "UninstallString"), folders[latest] + "UnInst.exe");
            EXPECT_EQ(hkcr({"Trelmo.Application", "Tegninger"}), folders[latest] + "Bmps");
            EXPECT_EQ(engine::readDesktopEntryValue(thumbnailer, "TryExec"),
                      folders[latest] + "Draw/Vartel.exe")
                << "file managers keep a drawing program that is there";
            EXPECT_EQ(hkcr({"W7.Application", "Dictionary"}), present[0] ? folders[0] + "Dic" : "")
                << "the generator's keys stay while its installation does";
            for (int i = 0; i < 3; ++i)
                if (present[i]) expectDrawingProgramStarts(folders[i]);
        }
        EXPECT_FALSE(suiteKeyExists()) << "the key goes with the last installation";
        EXPECT_FALSE(platform::RegistryKey(Hive::ClassesRoot).open("Trelmo.Application"));
        EXPECT_FALSE(exists(group));
        EXPECT_FALSE(exists(thumbnailer));
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Uninstall, StoppedRunIsFinishedByTheNextOne) {
    typical();
    // A first run, to learn how many removals there are and when the uninstaller goes.
    ASSERT_EQ(install(), InstallResult::Completed);
    int removals = 0, lastBeforeItself = 0;
    uninstallProduct(product, [&] {
        ++removals;
        if (exists(product + "UnInst.exe")) lastBeforeItself = removals;
    });
    ASSERT_GT(lastBeforeItself, 10);

    struct Stopped {};
    for (const int stopAfter : {1, lastBeforeItself / 2, lastBeforeItself}) {
        SCOPED_TRACE("stopped after " + std::to_string(stopAfter));
        ASSERT_EQ(install(), InstallResult::Completed);
        int count = 0;
        EXPECT_THROW(uninstallProduct(product,
                                      [&] {
                                          if (++count == stopAfter) throw Stopped{};
                                      }),
                     Stopped);
        EXPECT_TRUE(exists(product + "UnInst.exe")) << "what the uninstall entry starts";
        EXPECT_TRUE(exists(product + "UnInst.inf"));

        const auto report = uninstallProduct(product);
        EXPECT_FALSE(report.refused);
        EXPECT_EQ(report.filesKept, 0);
        EXPECT_FALSE(exists(choices.destinationBase));
        EXPECT_FALSE(exists(group));
        EXPECT_FALSE(suiteKeyExists());
    }
}

TEST_F(Uninstall, RemainsOfAStoppedCopyAndFoldersMadeAboveTheProductGo) {
    choices.destinationBase = dir / "new/deeper/";
    product = choices.destinationBase + choices.productFolder + "/";
    ASSERT_EQ(install(), InstallResult::Completed);
    // A setup killed while copying leaves its temporary copies.
    for (const char* part :
         {"Draw/Vartel.exe.setup-part", "Bmps/A/4.bmp.setup-part", "UnInst.exe.setup-part"})
        writeFile(product + part, "half");
    writeFile(dir / "new/mine.setup-part", "the user's, in a folder made by setup");

    const auto report = uninstallProduct(product);
    EXPECT_EQ(report.filesKept, 0);
    EXPECT_FALSE(exists(product));
    EXPECT_FALSE(exists(dir / "new/deeper")) << "made for the installation";
    EXPECT_TRUE(exists(dir / "new/mine.setup-part")) << "outside the installation's folders";
}

TEST_F(Uninstall, StoppedInstallLeavesNoEmptyGroupFolder) {
    const std::string programs = choices.startMenuPrograms;
    struct Case {
        const char* name;
        bool fullDisk;
    };
    for (const auto& c : {Case{"destination blocked by a file", false}, Case{"full disk", true}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "opt");
        if (!c.fullDisk) writeFile(dir / "opt", "a file where the folder must go");
        InstallResult result;
        {
            std::optional<FileSizeLimit> limit;
            if (c.fullDisk) limit.emplace(16 * 1024);
            result = install();
        }
        EXPECT_EQ(result, InstallResult::Stopped);
        EXPECT_FALSE(exists(group));
        EXPECT_FALSE(exists(programs)) << "made for the group, and empty";
    }
}

// Records the font cache command with the configuration it was given.
class FontCacheRunner : public platform::ProcessRunner {
public:
    bool run(const platform::Command& command) override {
        const std::string variable = "FONTCONFIG_FILE=";
        if (command.program == "env" && command.arguments[0].starts_with(variable))
            config = readFile(command.arguments[0].substr(variable.size()));
        ran.push_back(command);
        return true;
    }
    bool start(const platform::Command&) override { return true; }
    std::vector<platform::Command> ran;
    std::string config;
};

TEST(InstallFontCache, UsersFontsGetTheUsersCacheAndOthersThePlainCommand) {
    TempFolder dir;
    ::setenv("HOME", dir.dir().c_str(), 1);
    ::unsetenv("XDG_CACHE_HOME");
    FontCacheRunner runner;
    platform::ScopedProcessRunner scoped(runner);

    refreshFontCache(dir / ".local/share/fonts/");
    ASSERT_EQ(runner.ran.size(), 1u);
    EXPECT_EQ(runner.ran[0].arguments,
              (std::vector<std::string>{runner.ran[0].arguments[0], "fc-cache", "-f",
                                        dir / ".local/share/fonts"}));
    EXPECT_NE(runner.config.find("<dir>" + dir / ".local/share/fonts</dir>"), std::string::npos);
    EXPECT_NE(runner.config.find("<cachedir>" + dir / ".cache/fontconfig</cachedir>"),
              std::string::npos)
        << "only the user's cache, never the system's: " << runner.config;
    EXPECT_TRUE(fs::is_empty(dir / ".cache/fontconfig")) << "the configuration is gone after";

    runner.ran.clear();
    refreshFontCache("/usr/share/fonts/truetype/");
    EXPECT_EQ(runner.ran,
              (std::vector<platform::Command>{{"fc-cache", {"-f", "/usr/share/fonts/truetype"}}}));
}

TEST(InstallFontCache, FontconfigWritesTheCacheIntoTheUsersFolder) {
    if (std::system("command -v fc-cache >/dev/null") != 0) GTEST_SKIP() << "no fc-cache";
    TempFolder dir;
    ::setenv("HOME", dir.dir().c_str(), 1);
    ::unsetenv("XDG_CACHE_HOME");
    const std::string fonts = dir / ".local/share/fonts/";
    fs::create_directories(fonts);
    fs::copy_file("/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf",
                  fonts + "techncln.ttf");
    refreshFontCache(fonts);
    bool cached = false;
    for (const auto& entry : fs::directory_iterator(dir / ".cache/fontconfig"))
        cached = cached || entry.path().string().find(".cache-") != std::string::npos;
    EXPECT_TRUE(cached);
}

}  // namespace
}  // namespace engine
