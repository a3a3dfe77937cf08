// Uninstalling in the awkward cases: paths through symbolic links, several installations side
// by side removed in any order, a run stopped half way, remains of a stopped setup, and the
// font cache.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <set>

#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/testsupport/filesizelimit.h"
#include "setup/engine/desktopentry.h"
#include "setup/engine/fontcache.h"
#include "setup/engine/tests/installfixture.h"
#include "setup/engine/uninstaller.h"
#include "setup/engine/uninstallerrun.h"
#include "setup/engine/uninstalllog.h"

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

    // Installs `count` installations side by side into the default group, in their order, the
    // first with all three programs, the others with the drawing program alone; removes them
    // in every order. After each removal the shared values, the shared desktop entries, the
    // file type and the thumbnailer are those of the most recent remaining installation, and
    // what only a removed one had is gone.
    void removeInEveryOrder(int count) {
        const std::array<std::string, 3> names{"First", "Second", "Third"};
        std::vector<std::string> folders;
        for (int i = 0; i < count; ++i) folders.push_back(choices.destinationBase + names[i] + "/");
        const std::string data = dir / "home/.local/share/";
        const std::string thumbnailer = data + "thumbnailers/trelmo.thumbnailer";
        const std::string mimePackage = data + "mime/packages/trelmo-crossword.xml";
        const std::string menu =
            dir / "home/.config/menus/applications-merged/crossword-Crossword.menu";
        const KeyPath solverDir{"SOFTWARE", "CrossWord Fennix", "Quenzor", "InstallDir"};
        const KeyPath solverRoot{"SOFTWARE", "CrossWord Fennix", "Quenzor"};
        std::vector<int> order(count);
        for (int i = 0; i < count; ++i) order[i] = i;
        do {
            for (int i = 0; i < count; ++i) {
                choices.productFolder = names[i];
                if (i == 0)
                    typical();
                else
                    drawingAlone();
                ASSERT_EQ(install(), InstallResult::Completed) << names[i];
            }
            std::vector<bool> present(count, true);
            std::string trace = "removing";
            for (int i : order) trace += " " + names[i];
            for (int step = 0; step < count; ++step) {
                const int removed = order[step];
                SCOPED_TRACE(trace + "; step " + std::to_string(step));
                EXPECT_FALSE(uninstallProduct(folders[removed]).refused);
                present[removed] = false;
                EXPECT_FALSE(exists(folders[removed]));
                int latest = -1;
                for (int i = 0; i < count; ++i)
                    if (present[i]) latest = i;
                if (latest < 0) break;
                // The shared values are those of the most recent remaining installation.
                EXPECT_EQ(hklm(kUninstallInfo, "InstalledTo"), folders[latest]);
                EXPECT_EQ(hklm(kUninstallEntry, "UninstallString"), folders[latest] + "UnInst.exe");
                EXPECT_EQ(hkcr({"Trelmo.Application", "Tegninger"}), folders[latest] + "Bmps");
                EXPECT_EQ(engine::readDesktopEntryValue(thumbnailer, "TryExec"),
                          folders[latest] + "Draw/Vartel.exe")
                    << "file managers keep a drawing program that is there";
                // The entries every installation wrote into the group start the most recent one;
                // the drawing program's is the one that opens crosswords.
                EXPECT_EQ(readDesktopEntryValue(group + "Pellomir.desktop", "Path"),
                          folders[latest] + "Draw/");
                EXPECT_EQ(readDesktopEntryValue(group + "Help for the Pellomir.desktop", "Path"),
                          folders[latest]);
                EXPECT_TRUE(exists(menu)) << "the group stays in the menus";
                EXPECT_TRUE(exists(mimePackage)) << "crosswords stay a file type";
                EXPECT_TRUE(exists(data + "icons/hicolor/scalable/apps/trelmo.svg"));
                // What only the first installation had goes with it.
                EXPECT_EQ(exists(group + "Quenzor.desktop"), present[0]);
                EXPECT_EQ(hkcr({"W7.Application", "Dictionary"}),
                          present[0] ? folders[0] + "Dic" : "")
                    << "the generator's keys stay while its installation does";
                EXPECT_EQ(hklm(solverDir, "Path"), present[0] ? medium : "");
                for (const char* key : {"InstallDir", "Language", "Quickstart", "Dictionary"})
                    EXPECT_EQ(platform::RegistryKey(Hive::LocalMachine)
                                  .open("SOFTWARE\\CrossWord Fennix\\Quenzor\\" + std::string(key))
                                  .has_value(),
                              present[0])
                        << key;
                for (int i = 0; i < count; ++i)
                    if (present[i]) expectDrawingProgramStarts(folders[i]);
            }
            EXPECT_FALSE(suiteKeyExists()) << "the key goes with the last installation";
            EXPECT_FALSE(platform::RegistryKey(Hive::ClassesRoot).open("Trelmo.Application"));
            EXPECT_FALSE(exists(group));
            EXPECT_FALSE(exists(thumbnailer));
            EXPECT_FALSE(exists(menu));
            EXPECT_FALSE(exists(mimePackage));
            EXPECT_FALSE(exists(dir / "home/.config")) << "made for the menu file";
        } while (std::next_permutation(order.begin(), order.end()));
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

TEST_F(Uninstall, TwoInstallationsRemovedInEitherOrderLeaveTheOtherWorking) {
    removeInEveryOrder(2);
}

TEST_F(Uninstall, ThreeInstallationsRemovedInEveryOrderLeaveTheOthersWorking) {
    removeInEveryOrder(3);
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
        std::set<std::string> left;  // what the stopped run did not get to
        for (const auto& line : UninstallLog::read(product + "UnInst.inf"))
            if (!line.ends_with("/") && exists(line)) left.insert(line);

        const auto report = uninstallProduct(product);
        EXPECT_FALSE(report.refused);
        EXPECT_EQ(report.filesRemoved, static_cast<int>(left.size()))
            << "files the stopped run removed are not counted again";
        EXPECT_EQ(report.filesKept, 0);
        EXPECT_FALSE(exists(choices.destinationBase));
        EXPECT_FALSE(exists(group));
        EXPECT_FALSE(suiteKeyExists());
    }
}

// The "*.setup-part" files below `folder`.
std::vector<std::string> partFiles(const std::string& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().string().ends_with(".setup-part")) found.push_back(it->path());
    return found;
}

TEST_F(Uninstall, OnlyTheInstallationsOwnCopyRemainsGo) {
    choices.destinationBase = dir / "new/deeper/";
    product = choices.destinationBase + choices.productFolder + "/";
    // A setup killed in the middle of a copy: the file size limit ends it (SIGXFSZ) half way
    // through its first copy, the uninstaller.
    const auto limit = static_cast<rlim_t>(fs::file_size(medium + "UnInst.exe") / 2);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        ::signal(SIGXFSZ, SIG_DFL);
        install();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    const auto killed = partFiles(product);
    ASSERT_EQ(killed.size(), 1u) << "the copy it was killed in";
    const std::string beside = platform::directoryPart(killed[0], '/') + "notes.txt.setup-part";
    writeFile(beside, "the user's, beside the killed copy");
    writeFile(product + "mine.setup-part", "the user's");

    uninstallProduct(product);
    EXPECT_FALSE(exists(killed[0]));
    EXPECT_EQ(readFile(beside), "the user's, beside the killed copy");
    EXPECT_EQ(readFile(product + "mine.setup-part"), "the user's");

    // A whole installation, then a remainder an older setup left beside a target it logged:
    // everything goes, with the folders made above the product.
    fs::remove_all(dir / "new");
    ASSERT_EQ(install(), InstallResult::Completed);
    writeFile(product + "Draw/Vartel.exe.setup-part", "half");
    const auto report = uninstallProduct(product);
    EXPECT_EQ(report.filesKept, 0);
    EXPECT_FALSE(exists(dir / "new")) << "made for the installation";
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
