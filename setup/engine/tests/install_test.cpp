/*
 * End-to-end tests of the installer and uninstaller through InstallFixture. Each test adjusts
 * choices (language, typical or compact, folder names), runs install() and inspects the results.
 * It checks the copied files, the uninstall log, registry values through hklm and hkcr, the
 * settings files, desktop entries and menus, MIME and thumbnailer files, and the external commands
 * recorded in processes.ran. Most tests then call uninstallProduct and check what goes and what
 * stays. The view records progress positions and answered questions, and the recorder keeps the
 * messages shown.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/cp1252.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "setup/common/languages.h"
#include "setup/common/pathtext.h"
#include "setup/common/texts.h"
#include "setup/engine/desktopentry.h"
#include "setup/engine/tests/installfixture.h"
#include "setup/engine/uninstaller.h"
#include "setup/engine/uninstalllog.h"

namespace engine {
namespace {
using namespace engine::testing;
using namespace platform::testing;
namespace fs = std::filesystem;

// Registry keys whose values the installation writes and the tests read back; an empty read means
// the value or key is absent.
const KeyPath kCdrom{"SOFTWARE", "CrossWord Fennix", "CDROM", "Install"};
const KeyPath kUninstallInfo{"SOFTWARE", "CrossWord Fennix", "Quenzor", "UnInstallInfo"};
const KeyPath kSolverLanguage{"SOFTWARE", "CrossWord Fennix", "Quenzor", "Language"};
const KeyPath kFonts{"SOFTWARE", "Microsoft", "Windows", "CurrentVersion", "Fonts"};
const KeyPath kUninstallEntry{"SOFTWARE",       "Microsoft", "Windows",
                              "CurrentVersion", "UnInstall", "CrossWord Fennix"};

// Only prefixes that follow a newline are counted, so a match on the very first line of the text
// is not counted.
int countLines(const std::string& text, const std::string& prefix) {
    int n = 0;
    for (size_t at = 0; (at = text.find("\n" + prefix, at)) != std::string::npos; ++at) ++n;
    return n;
}

class Install : public ::testing::Test, public InstallFixture {
protected:
    // Every test stops at once, with assembleError as the message, when the fixture could not be
    // assembled.
    void SetUp() override { ASSERT_TRUE(assembled) << assembleError; }
};

// The bar moves with the bytes copied: within a large program file it moves many times, and
// only ever forward; the steps of the order of work still bring it to the end.
TEST_F(Install, ProgressMovesWithTheBytesWithinALargeFile) {
    // 8 << 20 is 8388608 bytes, large enough for many progress steps within one file.
    writeFile(medium + "Vartel.exe", std::string(8 << 20, 'x'));
    // Positions reported while Vartel.exe's .setup-part file exists are the ones reported while
    // that file is being copied.
    class Watching : public RecordingView {
    public:
        explicit Watching(std::string part) : part_(std::move(part)) {}
        void setProgress(int position) override {
            RecordingView::setProgress(position);
            if (exists(part_)) duringProgram.insert(position);
        }
        std::set<int> duringProgram;

    private:
        std::string part_;
    } watching(product + "Draw/Vartel.exe.setup-part");
    InstallEngine engine(choices, watching, medium + "setup", 9);
    ASSERT_EQ(engine.run(), InstallResult::Completed);
    // At least 20 distinct positions during that copy; the set ignores repeats.
    EXPECT_GE(watching.duringProgram.size(), 20u) << "the bar moved while the program was copied";
    EXPECT_TRUE(std::is_sorted(watching.positions.begin(), watching.positions.end()));
    EXPECT_EQ(watching.positions.back(), 100);
}

TEST_F(Install, DrawingProgramAloneInEnglish) {
    ASSERT_EQ(install(), InstallResult::Completed);
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_TRUE(view.questions.empty()) << "nothing installed yet, so nothing to ask";
    EXPECT_EQ(view.positions.back(), 100);

    const std::string draw = product + "Draw/";
    std::vector<std::string> expected{product + "UnInst.exe"};
    for (const char* name :
         {"Vartel.exe",   "Vartel.chm",   "kryds.class",  "Picmaru.dll", "grammar.hac",
          "synkilde.hac", "ordkilde.hac", "Lexnode.dll",  "trelmo.ini",  "gempoint.cnf",
          "xwords.dat",   "xwords.idx",   "primero.kzt",  "Bds52f.dll",  "Cw3220.dll",
          "Cw3230.dll",   "Owl52f.dll",   "Bwcc.dll",     "Owl52.dll",   "Bw320007.dll",
          "prueba.kzt",   "Bw320009.dll", "Bw32000c.dll", "Bwcc32.dll",  "heart.bmp",
          "help.bmp"})
        expected.push_back(draw + name);
    for (const char* folder : {"A", "B", "C"})
        for (const char* picture : {"1.bmp", "2.bmp", "3.bmp"})
            expected.push_back(product + "Bmps/" + folder + "/" + picture);
    expected.push_back(product + "Bmps/bmps.ext");
    const auto log = UninstallLog::read(product + "UnInst.inf");
    std::vector<std::string> copied, created, desktop;
    // The log lines are sorted into four kinds. A .setup-part line must be followed by its target
    // and be gone from disk. A line ending in a slash is a created folder. Lines under the product
    // folder are copied files, and the rest are desktop files.
    for (size_t i = 0; i < log.size(); ++i) {
        const auto& line = log[i];
        if (line.ends_with(".setup-part")) {
            // Each copy names its temporary file first, for the uninstaller.
            ASSERT_LT(i + 1, log.size());
            EXPECT_EQ(line, log[i + 1] + ".setup-part");
            EXPECT_FALSE(exists(line));
        } else if (line.ends_with("/")) {
            created.push_back(line);
        } else {
            (line.starts_with(product) ? copied : desktop).push_back(line);
        }
    }
    // The order is checked exactly: UnInst.exe first, then the drawing program's files in copy
    // order, then the pictures folder by folder and bmps.ext last.
    EXPECT_EQ(copied, expected);
    EXPECT_NE(readFile(product + "UnInst.inf").find(".exe\r\n"), std::string::npos);
    for (const auto& path : expected) EXPECT_TRUE(exists(path)) << path;
    EXPECT_FALSE(exists(product + "Quenzor"));
    EXPECT_FALSE(exists(product + "Brantov"));
    EXPECT_FALSE(exists(product + "Dic"));

    EXPECT_EQ(hklm(kCdrom, "Path"), medium);
    EXPECT_EQ(hklm(kCdrom, "VersionDate"), "2003-01-05");
    EXPECT_EQ(hklm(kUninstallInfo, "InstalledTo"), product);
    EXPECT_EQ(hklm(kUninstallInfo, "FolderLocation"), group);
    // Neither solver nor generator is installed, so none of their registry values exist.
    EXPECT_EQ(hklm(kSolverLanguage, "MainLanguage"), "") << "no solver values";
    EXPECT_EQ(hkcr({"W7.Application", "Dictionary"}), "") << "no generator keys";
    EXPECT_EQ(hkcr({"Trelmo.Application", "Tegninger"}), product + "Bmps");
    EXPECT_EQ(hklm(kFonts, "Technical (TrueType)"), "techncln.ttf");
    EXPECT_EQ(hklm(kFonts, "Technical Italic (TrueType)"), "techncli.ttf");
    EXPECT_EQ(hklm(kUninstallEntry, "DisplayName"), "Crossword programs");
    EXPECT_EQ(hklm(kUninstallEntry, "UninstallString"), product + "UnInst.exe");

    const auto settings = readFile(draw + "trelmo.ini");
    EXPECT_EQ(countLines(settings, "Pix="), 1);
    // The picture path is added as a single Pix line at the end of the settings, after a blank
    // line.
    EXPECT_TRUE(settings.ends_with("Sqeeze=100\r\n\r\nPix=" + product + "Bmps\r\n"));

    const auto entry = readFile(group + "Pellomir.desktop");
    EXPECT_NE(entry.find("Exec=\"" + draw + "Vartel.exe\" %F\n"), std::string::npos);
    EXPECT_NE(entry.find("Path=" + draw + "\n"), std::string::npos);
    EXPECT_NE(entry.find("Comment=Designer\n"), std::string::npos);
    EXPECT_NE(readFile(group + "Help for the Pellomir.desktop").find(draw + "Vartel.chm"),
              std::string::npos);
    const auto menu =
        readFile(dir / "home/.config/menus/applications-merged/crossword-Crossword.menu");
    EXPECT_NE(menu.find("<Filename>Pellomir.desktop</Filename>"), std::string::npos);
    EXPECT_TRUE(exists(dir / "home/.local/share/fonts/techncln.ttf"));
    EXPECT_TRUE(exists(dir / "home/.local/share/fonts/techncli.ttf"));

    // Every desktop file and every folder the installation made is in the log, for UnInst.
    const std::string data = dir / "home/.local/share/";
    const std::string config = dir / "home/.config/";
    // The shortcuts come in name order, then the icons, MIME package, thumbnailer, directory entry
    // and menu.
    EXPECT_EQ(desktop, (std::vector<std::string>{
                           group + "Help for the Pellomir.desktop",
                           group + "Pellomir.desktop",
                           data + "icons/hicolor/scalable/apps/trelmo.svg",
                           data + "icons/hicolor/scalable/mimetypes/"
                                  "application-x-trelmo-crossword.svg",
                           data + "mime/packages/trelmo-crossword.xml",
                           data + "thumbnailers/trelmo.thumbnailer",
                           data + "desktop-directories/crossword-Crossword.directory",
                           config + "menus/applications-merged/crossword-Crossword.menu",
                       }));
    for (const auto& folder : {dir / "opt/", product, group, draw, product + "Bmps/",
                               product + "Bmps/A/", data + "mime/packages/"})
        EXPECT_NE(std::find(created.begin(), created.end(), folder), created.end()) << folder;
    // Only folders the installation made are logged; the temporary folder itself already existed.
    EXPECT_EQ(std::find(created.begin(), created.end(), dir.path()), created.end())
        << "the temporary folder was there before";
}

TEST_F(Install, DrawingProgramOpensCrosswordFilesFromTheDesktop) {
    ASSERT_EQ(install(), InstallResult::Completed);
    const std::string data = dir / "home/.local/share/";
    const auto entry = readFile(group + "Pellomir.desktop");
    EXPECT_NE(entry.find("Exec=\"" + product + "Draw/Vartel.exe\" %F\n"), std::string::npos)
        << entry;
    EXPECT_NE(entry.find("MimeType=application/x-trelmo-crossword;\n"), std::string::npos);
    EXPECT_NE(entry.find("Icon=trelmo\n"), std::string::npos);
    // The help shortcut opens a document and declares no file types.
    EXPECT_EQ(readFile(group + "Help for the Pellomir.desktop").find("MimeType"),
              std::string::npos);

    const auto type = readFile(data + "mime/packages/trelmo-crossword.xml");
    EXPECT_NE(type.find("<mime-type type=\"application/x-trelmo-crossword\">"), std::string::npos);
    EXPECT_NE(type.find("<glob pattern=\"*.kzt\"/>"), std::string::npos) << "any letter case";
    EXPECT_NE(type.find("<icon name=\"application-x-trelmo-crossword\"/>"), std::string::npos);
    EXPECT_NE(readFile(data + "icons/hicolor/scalable/mimetypes/application-x-trelmo-crossword.svg")
                  .find("<svg"),
              std::string::npos);
    EXPECT_NE(readFile(data + "icons/hicolor/scalable/apps/trelmo.svg").find("<svg"),
              std::string::npos);

    const std::string applications = dir / "home/.local/share/applications";
    const std::vector<platform::Command> caches{
        {"update-mime-database", {data + "mime/"}},
        {"update-desktop-database", {applications}},
    };
    // Exactly three commands run, in this order: the font cache for the fonts folder, then the
    // MIME and desktop databases.
    ASSERT_EQ(processes.ran.size(), 3u);
    EXPECT_EQ(processes.ran[0].arguments.back(), data + "fonts") << "the font cache first";
    EXPECT_EQ(std::vector(processes.ran.begin() + 1, processes.ran.end()), caches);

    // The real process runner is used here, so that the MIME cache actually generates the type's
    // file; the step is skipped when update-mime-database is missing. The product is reinstalled
    // afterwards.
    processes.ran.clear();
    {
        // The desktop's MIME database itself, as it is rebuilt, forgets the type again.
        platform::SystemProcessRunner system;
        platform::ScopedProcessRunner real(system);
        if (std::system("command -v update-mime-database >/dev/null") == 0) {
            ASSERT_TRUE(system.run({"update-mime-database", {data + "mime"}}));
            ASSERT_TRUE(exists(data + "mime/application/x-trelmo-crossword.xml"));
            uninstallProduct(product);
            EXPECT_FALSE(exists(data + "mime/application/x-trelmo-crossword.xml"));
            ASSERT_EQ(install(), InstallResult::Completed);
        }
    }
    processes.ran.clear();
    uninstallProduct(product);
    EXPECT_FALSE(exists(data + "mime/packages/trelmo-crossword.xml"));
    EXPECT_FALSE(exists(data + "icons/hicolor/scalable/apps/trelmo.svg"));
    EXPECT_FALSE(exists(data + "icons/hicolor"));
    // Uninstalling runs the two database updates first and the font cache last, the reverse of
    // installing.
    ASSERT_EQ(processes.ran.size(), 3u);
    EXPECT_EQ(std::vector(processes.ran.begin(), processes.ran.begin() + 2), caches)
        << "the desktop forgets the type again";
    EXPECT_EQ(processes.ran[2].arguments.back(), data + "fonts");
}

// The entry a file manager finds, run as one runs it: the fields substituted, the words split
// as the entry quotes them, a picture of the size asked. Uninstalling takes the entry away.
TEST_F(Install, FileManagersShowCrosswordsThroughTheThumbnailer) {
    ASSERT_EQ(install(), InstallResult::Completed);
    const std::string entry = dir / "home/.local/share/thumbnailers/trelmo.thumbnailer";
    const std::string program = product + "Draw/Vartel.exe";
    EXPECT_EQ(readFile(entry),
              "[Thumbnailer Entry]\nTryExec=" + program + "\nExec=\"" + program +
                  "\" --thumbnail %i %o %s\nMimeType=application/x-trelmo-crossword;\n");
    const auto logged = UninstallLog::read(product + "UnInst.inf");
    EXPECT_NE(std::find(logged.begin(), logged.end(), entry), logged.end());

    // When the build has a real drawing program, the Exec line is run the way a file manager would
    // run it. Each field is replaced once, with single-quoted paths and 128 as the size.
    if (std::string(ENGINE_TEST_DRAWING_PROGRAM) != "/bin/true") {
        std::string exec = readDesktopEntryValue(entry, "Exec");
        const std::string out = dir / "thumb.png";
        const std::pair<const char*, std::string> fields[] = {
            {"%i", "'" + product + "Draw/primero.kzt'"}, {"%o", "'" + out + "'"}, {"%s", "128"}};
        for (const auto& [field, value] : fields) exec.replace(exec.find(field), 2, value);
        // cd / shows the command does not depend on the working folder; QT_QPA_PLATFORM is removed
        // from the environment for the run.
        const int status = std::system(("cd / && env -u QT_QPA_PLATFORM " + exec).c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << exec;
        // The PNG's size from its header (IHDR: width and height, big-endian, at 16 and 20).
        const std::string png = readFile(out);
        ASSERT_GE(png.size(), 24u);
        ASSERT_EQ(png.substr(12, 4), "IHDR");
        // Reads four bytes as a big-endian unsigned 32-bit value.
        const auto at = [&](std::size_t i) {
            return (std::uint32_t{static_cast<unsigned char>(png[i])} << 24) |
                   (std::uint32_t{static_cast<unsigned char>(png[i + 1])} << 16) |
                   (std::uint32_t{static_cast<unsigned char>(png[i + 2])} << 8) |
                   std::uint32_t{static_cast<unsigned char>(png[i + 3])};
        };
        // The larger dimension of the picture equals the requested 128.
        EXPECT_EQ(std::max(at(16), at(20)), 128u);
    }

    uninstallProduct(product);
    EXPECT_FALSE(exists(entry));
    EXPECT_FALSE(exists(dir / "home/.local/share/thumbnailers"));
}

TEST_F(Install, InstalledDrawingProgramStartsInItsFolderAndLoadsItsSample) {
    if (std::string(ENGINE_TEST_DRAWING_PROGRAM) == "/bin/true") GTEST_SKIP();
    ASSERT_EQ(install(), InstallResult::Completed);
    const std::string draw = product + "Draw/";
    // The program is started from its own folder with the offscreen platform, so that its settings
    // and sample are found relative to it.
    const std::string command = "cd '" + draw +
                                "' && QT_QPA_PLATFORM=offscreen ./Vartel.exe "
                                "--words primero.kzt >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(draw + "err.txt");
    EXPECT_EQ(readFile(draw + "err.txt").find("not correctly installed"), std::string::npos);
    EXPECT_FALSE(readFile(draw + "out.txt").empty());
}

TEST_F(Install, DanishDrawingProgramKeepsPicturesInBillederButRegistersBmps) {
    choices.drawingProgramLanguage = 6;  // chosen on the custom page of an English build
    ASSERT_EQ(install(), InstallResult::Completed) << recorder.shown.size();
    const std::string draw = product + "Trelmo/";
    EXPECT_TRUE(exists(draw + "Trelmo.exe"));
    EXPECT_TRUE(exists(draw + "ordfil.dat"));
    // The pictures go into the language's folder although the medium holds them as BMPS, yet the
    // registry value on the next line still names product + "Bmps".
    EXPECT_TRUE(exists(product + "Billeder/A/1.bmp")) << "the medium's BMPS found as Bmps";
    EXPECT_TRUE(exists(product + "Billeder/bmps.ext"));
    EXPECT_TRUE(readFile(draw + "trelmo.ini").ends_with("\r\nPix=" + product + "Billeder\r\n"));
    EXPECT_EQ(hkcr({"Trelmo.Application", "Tegninger"}), product + "Bmps");
    EXPECT_TRUE(exists(group + "Trelmo.desktop"));
    EXPECT_TRUE(exists(group + "Hj\xC3\xA6lp til Trelmoen.desktop"));
}

TEST_F(Install, TheNameListsAndTheWordListComeInTheDrawingProgramsLanguage) {
    choices.drawingProgramLanguage = 7;
    ASSERT_EQ(install(), InstallResult::Completed) << recorder.shown.size();
    const std::string draw = product + "Draw/";
    // Each list is installed from the medium's _de variant under the common file name.
    EXPECT_EQ(readFile(draw + "grammar.hac"), readFile(medium + "grammar_de.hac"));
    EXPECT_EQ(readFile(draw + "synkilde.hac"), readFile(medium + "synkilde_de.hac"));
    EXPECT_EQ(readFile(draw + "ordkilde.hac"), readFile(medium + "ordkilde_de.hac"));
    EXPECT_EQ(readFile(draw + "ordfil.dat"), readFile(medium + "ordfil_de.dat"));
    EXPECT_EQ(readFile(draw + "ordfil.idx"), readFile(medium + "ordfil_de.idx"));
}

TEST_F(Install, TypicalAndCompactInstallAllThreePrograms) {
    typical();
    ASSERT_EQ(install(), InstallResult::Completed);
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_TRUE(exists(product + "Quenzor/Quenzor.exe"));
    EXPECT_TRUE(exists(product + "Quenzor/QuenzEn.chm"));
    EXPECT_TRUE(exists(product + "Quenzor/SolvEn1.cff"));
    EXPECT_TRUE(exists(product + "Brantov/Skab23.skb"));
    EXPECT_TRUE(exists(product + "Brantov/Skabelon/1.dat"));
    EXPECT_TRUE(exists(product + "Brantov/Walk/1.dat"));
    EXPECT_TRUE(exists(product + "Store/1.dat"));
    EXPECT_TRUE(exists(product + "Dic/EnglishD.ccf"));
    // MainLanguage is stored as an integer, so reading it as a string yields an empty string.
    EXPECT_EQ(hklm(kSolverLanguage, "MainLanguage"), "");  // an integer, not a string
    EXPECT_EQ(platform::RegistryKey(Hive::LocalMachine)
                  .open("SOFTWARE\\CrossWord Fennix\\Quenzor\\Dictionary")
                  ->readDword("DictionaryNo"),
              4u);
    EXPECT_EQ(hklm({"SOFTWARE", "CrossWord Fennix", "Quenzor", "InstallDir"}, "Path"), medium);
    EXPECT_EQ(hkcr({"W7.Application", "Skabelon"}), product + "Brantov/Skabelon");
    // The registry value has the medium without its trailing slash, while the CDRom line in
    // Brantov.ini keeps it.
    EXPECT_EQ(hkcr({"W7.Application", "CDRom"}), medium.substr(0, medium.size() - 1));
    EXPECT_TRUE(readFile(product + "Brantov/Brantov.ini")
                    .ends_with("\r\n\r\nGemmested=" + product + "Store\r\nSkabelon=" + product +
                               "Brantov/Skabelon\r\nCDRom=" + medium + "\r\nDictionary=" + product +
                               "Dic\r\nModelOgVej=" + product +
                               "Brantov/Walk\r\nParametre=" + product + "Brantov/Walk\r\n"));
    for (const char* link : {"Quenzor", "Brantov", "Pellomir", "Help for the Quenzor",
                             "Help for the Brantov", "Help for the Pellomir"})
        EXPECT_TRUE(exists(group + link + ".desktop")) << link;

    fs::remove_all(product);
    // The compact install still copies the solver, but not its dictionaries.
    typical(true);
    ASSERT_EQ(install(), InstallResult::Completed);
    EXPECT_TRUE(exists(product + "Quenzor/Quenzor.exe"));
    EXPECT_FALSE(exists(product + "Quenzor/SolvEn1.cff")) << "a compact solver keeps its "
                                                             "dictionaries on the medium";
}

TEST_F(Install, SecondInstallationKeepsSavedSettingsWithOnePixLine) {
    ASSERT_EQ(install(), InstallResult::Completed);
    const std::string ini = product + "Draw/trelmo.ini";
    ASSERT_TRUE(platform::writeProfileString(ini, "Opsat", "Zoom", "1000"));

    ASSERT_EQ(install(), InstallResult::Completed);
    // A word list whose size matches the new one in whole 128-byte records is replaced without a
    // question.
    EXPECT_TRUE(view.questions.empty()) << "an unchanged word list is replaced without asking";
    platform::Profile profile;
    ASSERT_TRUE(profile.load(ini));
    EXPECT_EQ(profile.readString("Opsat", "Zoom"), "1000");
    EXPECT_EQ(profile.readString("Opsat", "Pix"), product + "Bmps");
    // The second installation rewrites Pix instead of adding another line, and the user's Zoom
    // value stays.
    EXPECT_EQ(countLines(readFile(ini), "Pix="), 1);
}

TEST_F(Install, ChangedWordListIsKeptWhenTheAnswerIsNo) {
    const std::string draw = product + "Draw/";
    // 5000 bytes differs from the medium's word list in records, which triggers the question;
    // answering no keeps both the list and its index.
    writeFile(draw + "xwords.dat", std::string(5000, 'w'));
    writeFile(draw + "xwords.idx", "user's index");
    view.answer = false;

    ASSERT_EQ(install(), InstallResult::Completed);
    EXPECT_EQ(view.questions, std::vector<std::string>{
                                  "Do you want to overwrite the changes, that you have made to "
                                  "the dictionary for Vartel?"});
    EXPECT_EQ(readFile(draw + "xwords.dat"), std::string(5000, 'w'));
    EXPECT_EQ(readFile(draw + "xwords.idx"), "user's index");
    EXPECT_TRUE(exists(draw + "primero.kzt")) << "the rest of the installation goes on";
}

TEST_F(Install, LibraryOfAnotherSizeStopsBeforeAnythingIsCopied) {
    // An existing library whose size differs stops the installation before anything is copied or
    // registered: no uninstaller, no log and no uninstall entry.
    writeFile(product + "Draw/Owl52.dll", std::string(4096, 'o'));
    ASSERT_EQ(install(), InstallResult::Stopped);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].caption, "Warning");
    EXPECT_EQ(recorder.shown[0].text,
              "Setup has to stop. Unfortunately it is not possible to "
              "copy from " +
                  medium + "Owl52.dll to " + product + "Draw/Owl52.dll.");
    EXPECT_FALSE(exists(product + "UnInst.exe"));
    EXPECT_FALSE(exists(product + "UnInst.inf"));
    EXPECT_EQ(hklm(kUninstallEntry, "DisplayName"), "");
}

TEST_F(Install, RefusedCopyStopsWithTheCopyFailureMessage) {
    // A folder at the target path makes the copy fail. Registration never happens and the bar
    // stops short of 100.
    fs::create_directories(product + "Draw/Vartel.chm");  // a folder where a file must go
    ASSERT_EQ(install(), InstallResult::Stopped);
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.shown[0].text,
              "Setup has to stop. Unfortunately it is not possible to "
              "copy from " +
                  medium + "Vartel.chm to " + product + "Draw/Vartel.chm.");
    EXPECT_EQ(hkcr({"Trelmo.Application", "Tegninger"}), "") << "not registered as installed";
    EXPECT_EQ(hklm(kUninstallEntry, "UninstallString"), "");
    EXPECT_NE(view.positions.back(), 100);
}

TEST_F(Install, UninstallLeavesNothingBehind) {
    typical();
    ASSERT_EQ(install(), InstallResult::Completed);
    // Installing twice makes every log line appear twice; uninstalling must cope, with nothing
    // counted as kept.
    ASSERT_EQ(install(), InstallResult::Completed);  // a log with every line twice
    writeFile(group + "Other program.desktop", "[Desktop Entry]\nExec=/usr/bin/other\n");

    const auto report = uninstallProduct(product);
    EXPECT_EQ(report.filesKept, 0);
    EXPECT_FALSE(exists(product));
    // The base folder was created by this installation and is empty afterwards, so it goes; the
    // temporary folder above it stays.
    EXPECT_FALSE(exists(choices.destinationBase)) << "made for the installation, now empty";
    EXPECT_TRUE(exists(dir.path()));
    EXPECT_FALSE(exists(group + "Pellomir.desktop"));
    EXPECT_TRUE(exists(group + "Other program.desktop")) << "another program's entry stays";
    EXPECT_EQ(hklm(kCdrom, "Path"), "");
    EXPECT_EQ(hklm(kUninstallInfo, "InstalledTo"), "");
    EXPECT_EQ(hklm(kUninstallEntry, "UninstallString"), "");
    EXPECT_EQ(hkcr({"W7.Application", "Dictionary"}), "");
    EXPECT_EQ(hkcr({"Trelmo.Application", "Tegninger"}), "");
    EXPECT_FALSE(platform::RegistryKey(Hive::LocalMachine).open("SOFTWARE\\CrossWord Fennix"));
    // The desktop folders made for the installation go once empty; the home folder stays.
    for (const char* made : {".config", ".local/share/mime", ".local/share/thumbnailers",
                             ".local/share/desktop-directories", ".local/share/icons"})
        EXPECT_FALSE(exists(dir / (std::string("home/") + made))) << made;
    EXPECT_TRUE(exists(dir / "home/.local/share/fonts")) << "the fonts stay";

    // With the foreign entry gone, reinstalling and uninstalling removes the group folder and its
    // menu.
    fs::remove(group + "Other program.desktop");
    ASSERT_EQ(install(), InstallResult::Completed);
    uninstallProduct(product);
    EXPECT_FALSE(exists(group));
    EXPECT_FALSE(exists(dir / "home/.config/menus/applications-merged/crossword-Crossword.menu"));
}

TEST_F(Install, UninstallingOneOfTwoInstallationsLeavesTheOtherWhole) {
    const std::string a = product;
    typical();
    ASSERT_EQ(install(), InstallResult::Completed);
    // B is installed after A, so the shared registry values and the shared Pellomir shortcut are
    // B's.
    choices.productFolder = "Second";  // B: the drawing program alone, same group, registered last
    const std::string b = choices.destinationBase + "Second/";
    drawingAlone();
    ASSERT_EQ(install(), InstallResult::Completed);

    uninstallProduct(a);
    EXPECT_FALSE(exists(a));
    EXPECT_TRUE(exists(b + "Draw/Vartel.exe"));
    // Removing A leaves B's registration in place; only A's generator keys go.
    EXPECT_EQ(hklm(kUninstallInfo, "InstalledTo"), b);
    EXPECT_EQ(hklm(kUninstallEntry, "UninstallString"), b + "UnInst.exe");
    EXPECT_EQ(hkcr({"Trelmo.Application", "Tegninger"}), b + "Bmps");
    EXPECT_EQ(hklm(kCdrom, "Path"), medium) << "B is still registered";
    EXPECT_EQ(hkcr({"W7.Application", "Dictionary"}), "") << "A's generator";
    EXPECT_EQ(hkcr({"W7.Application", "CDRom"}), "");
    // A's shortcuts went; B's shortcut had replaced A's in the shared group and stays.
    EXPECT_FALSE(exists(group + "Brantov.desktop"));
    EXPECT_FALSE(exists(group + "Help for the Quenzor.desktop"));
    EXPECT_NE(readFile(group + "Pellomir.desktop").find(b), std::string::npos);
    EXPECT_TRUE(exists(dir / "home/.config/menus/applications-merged/crossword-Crossword.menu"));
    EXPECT_TRUE(exists(dir / "home/.local/share/mime/packages/trelmo-crossword.xml"))
        << "B's drawing program still opens crosswords";

    uninstallProduct(b);
    EXPECT_FALSE(exists(b));
    EXPECT_FALSE(exists(group));
    EXPECT_FALSE(exists(dir / "home/.config/menus/applications-merged/crossword-Crossword.menu"));
    EXPECT_FALSE(exists(dir / "home/.local/share/mime/packages/trelmo-crossword.xml"));
    EXPECT_FALSE(platform::RegistryKey(Hive::LocalMachine).open("SOFTWARE\\CrossWord Fennix"));
    EXPECT_FALSE(platform::RegistryKey(Hive::ClassesRoot).open("Trelmo.Application"));
    // B was installed into a base folder that already existed, so its log does not name that
    // folder as created and it stays.
    EXPECT_TRUE(exists(choices.destinationBase));
}

TEST_F(Install, ReinstallingIntoAnotherGroupLeavesNoGroupBehind) {
    ASSERT_EQ(install(), InstallResult::Completed);
    choices.programFolder = "Puzzles";
    ASSERT_EQ(install(), InstallResult::Completed);
    const std::string programs = choices.startMenuPrograms;
    writeFile(programs + "other.desktop", "[Desktop Entry]\nPath=/usr/bin\n");
    // An empty program folder puts the shortcuts straight into Programs and makes no menu group.
    choices.programFolder = "";  // the entries go straight into the Programs folder
    ASSERT_EQ(install(), InstallResult::Completed);
    const std::string menus = dir / "home/.config/menus/applications-merged/";
    const std::string directories = dir / "home/.local/share/desktop-directories/";
    ASSERT_TRUE(exists(programs + "Pellomir.desktop"));
    EXPECT_FALSE(exists(menus + "crossword-.menu")) << "no group without a name";

    const auto report = uninstallProduct(product);
    EXPECT_EQ(report.filesKept, 0);
    // Every group used by any of the three installations is removed; the nameless group never
    // existed, and its absence is checked too.
    for (const char* id : {"crossword-Crossword", "crossword-Puzzles", "crossword-"}) {
        EXPECT_FALSE(exists(menus + id + ".menu")) << id;
        EXPECT_FALSE(exists(directories + id + ".directory")) << id;
    }
    EXPECT_FALSE(exists(programs + "Crossword"));
    EXPECT_FALSE(exists(programs + "Puzzles"));
    EXPECT_FALSE(exists(programs + "Pellomir.desktop"));
    EXPECT_TRUE(exists(programs + "other.desktop")) << "the Programs folder and its other entries";
}

TEST_F(Install, EmptyFolderNameInstallsIntoTheChosenFolderAndUninstallKeepsItsFolders) {
    // The user's folder, with empty folders of its own at any depth.
    const std::string mine = dir / "mine/";
    for (const char* folder : {"empty", "deep/er/still", "Draw/keep"})
        fs::create_directories(mine + folder);
    writeFile(mine + "notes.txt", "mine");
    choices.destinationBase = mine;
    choices.productFolder = "";
    // With an empty product folder the product is the chosen folder itself. Uninstalling must
    // remove only logged files and folders the installation created, keeping the user's folders
    // and notes.
    product = mine;
    ASSERT_EQ(install(), InstallResult::Completed);
    ASSERT_TRUE(exists(mine + "Draw/Vartel.exe"));
    ASSERT_TRUE(exists(mine + "UnInst.inf"));

    const auto report = uninstallProduct(mine);
    EXPECT_GT(report.filesRemoved, 30);
    EXPECT_FALSE(exists(mine + "Draw/Vartel.exe"));
    EXPECT_FALSE(exists(mine + "UnInst.inf"));
    EXPECT_FALSE(exists(mine + "Bmps")) << "made by the installation";
    for (const char* folder : {"", "empty", "deep/er/still", "Draw/keep"})
        EXPECT_TRUE(exists(mine + folder)) << folder;
    EXPECT_EQ(readFile(mine + "notes.txt"), "mine");
    EXPECT_EQ(hklm(kUninstallEntry, "UninstallString"), "");
}

TEST_F(Install, UninstallCountsEachRemovedFileOnce) {
    for (int run = 0; run < 3; ++run) ASSERT_EQ(install(), InstallResult::Completed);
    std::set<std::string> files;
    // Folder lines and temporary names are left out, so the set holds each installed file once,
    // however often it was logged.
    for (const auto& line : UninstallLog::read(product + "UnInst.inf"))
        if (!line.ends_with("/") && !line.ends_with(".setup-part")) files.insert(line);
    const auto report = uninstallProduct(product);
    EXPECT_EQ(report.filesRemoved, static_cast<int>(files.size()));
    EXPECT_EQ(report.filesKept, 0);
}

TEST_F(Install, GermanNamesReachTheDiskInUtf8) {
    const auto& german = wizard::wizardTexts(wizard::German);
    // The wizard hands the build's 1252 names over as file-system names.
    choices.productFolder = wizard::nativeName(german.defaultProductFolder);  // "Rätsel Fennix"
    choices.programFolder = wizard::nativeName(german.defaultProgramGroup);   // "Rätsel"
    choices.drawingProgramLanguage = wizard::German;
    const std::string folder = dir / "opt/R\xC3\xA4tsel Fennix/";
    const std::string groupFolder = choices.startMenuPrograms + "R\xC3\xA4tsel/";
    // A word list changed in an earlier installation is found under the UTF-8 name and asked for.
    writeFile(folder + "Draw/ordfil.dat", std::string(5000, 'w'));
    view.answer = false;

    ASSERT_EQ(install(wizard::German), InstallResult::Completed);
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(readFile(folder + "Draw/ordfil.dat"), std::string(5000, 'w'));
    EXPECT_TRUE(exists(folder + "Draw/Ritzkel.exe"));
    EXPECT_TRUE(exists(folder + "Bmps/A/1.bmp"));
    // No folder with the single-byte 1252 name may be created.
    EXPECT_FALSE(exists(dir / "opt/R\xE4tsel Fennix"));
    EXPECT_TRUE(exists(groupFolder + "Ritzkel.desktop"));
    EXPECT_TRUE(exists(groupFolder + "Hilfe f\xC3\xBCr Ritzkel.desktop"));

    const auto entry = readFile(groupFolder + "Ritzkel.desktop");
    EXPECT_NE(entry.find("Exec=\"" + folder + "Draw/Ritzkel.exe\" %F\n"), std::string::npos);
    EXPECT_NE(entry.find("Path=" + folder + "Draw/\n"), std::string::npos);
    const std::string menu =
        dir / "home/.config/menus/applications-merged/crossword-R\xC3\xA4tsel.menu";
    EXPECT_NE(readFile(menu).find("<AppDir>" + groupFolder + "</AppDir>"), std::string::npos);
    // Every logged path is UTF-8, and so is the content of every desktop file logged outside the
    // product folder.
    for (const auto& path : UninstallLog::read(folder + "UnInst.inf")) {
        EXPECT_TRUE(platform::isUtf8(path)) << path;
        if (!path.starts_with(folder) && !path.ends_with("/")) {
            EXPECT_TRUE(platform::isUtf8(readFile(path))) << "desktop file " << path;
        }
    }
    EXPECT_TRUE(readFile(folder + "Draw/trelmo.ini").ends_with("\r\nPix=" + folder + "Bmps\r\n"));
    EXPECT_EQ(hkcr({"Trelmo.Application", "Tegninger"}), folder + "Bmps");
    EXPECT_EQ(hklm(kUninstallEntry, "UninstallString"), folder + "UnInst.exe");
    EXPECT_EQ(hklm(kUninstallEntry, "DisplayName"), "Kreuzwortr\xE4tselprogrammen")
        << "a text, not a path: the store keeps it in 1252";

    uninstallProduct(folder);
    EXPECT_FALSE(exists(folder + "Draw/Ritzkel.exe"));
    EXPECT_FALSE(exists(folder + "Bmps"));
    // The kept word list was never installed, so it and the folders holding it survive the
    // uninstall.
    EXPECT_EQ(readFile(folder + "Draw/ordfil.dat"), std::string(5000, 'w'))
        << "the kept word list was not installed, so it and its folders stay";
    EXPECT_FALSE(exists(groupFolder));
    EXPECT_FALSE(exists(menu));
}

TEST_F(Install, UninstallerTrustsTheLogOnlyInsideItsFolder) {
    ASSERT_EQ(install(), InstallResult::Completed);
    writeFile(dir / "precious.txt", "keep");
    writeFile(dir / "opt/precious.txt", "keep too");
    // Three foreign lines are appended to the log: an absolute path outside the product, a ../
    // path that leaves it, and a ../ path to a file that does not exist.
    writeFile(product + "UnInst.inf", readFile(product + "UnInst.inf") + (dir / "precious.txt") +
                                          "\r\n" + product + "../precious.txt\r\n" + product +
                                          "../missing.txt\r\n");
    const auto report = uninstallProduct(product);
    // The two existing files are counted as kept and left untouched; the missing one is not
    // counted.
    EXPECT_EQ(report.filesKept, 2) << "what is not there is not counted as kept";
    EXPECT_EQ(readFile(dir / "precious.txt"), "keep");
    EXPECT_EQ(readFile(dir / "opt/precious.txt"), "keep too");
}

}  // namespace
}  // namespace engine
