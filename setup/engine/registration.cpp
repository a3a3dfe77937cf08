/*
 * Carries out the registrations of one installation from its setup choices and install folders:
 * registry values, fonts, desktop entries, the menu group, settings lines, the uninstall entry and
 * the crossword file type. Suite values go through the InstallationRecord, and desktop entries are
 * written atomically, then logged and kept in the record. Folders and files made for the file type
 * and the menu group go into the uninstall log when one was given. Each public method is a
 * separate step that returns nothing; the caller chooses which to run and in what order.
 */
#include "setup/engine/registration.h"

#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "setup/common/systemlookups.h"
#include "setup/engine/desktopentry.h"
#include "setup/engine/filecopy.h"
#include "setup/engine/filetype.h"
#include "setup/engine/fontcache.h"
#include "setup/engine/language.h"
#include "setup/engine/manifest.h"
#include "setup/engine/registrystore.h"
#include "setup/engine/settingslines.h"
#include "setup/engine/thumbnailer.h"

namespace engine {
namespace {

const std::vector<std::string> kSuiteKey{"SOFTWARE", "CrossWord Fennix"};

// Appends key and subkey to the suite root, so suiteKey("Quenzor", "Language") names the
// Quenzor\Language key below the suite's key in SOFTWARE.
std::vector<std::string> suiteKey(const std::string& key, const std::string& subkey) {
    auto path = kSuiteKey;
    path.push_back(key);
    path.push_back(subkey);
    return path;
}

// Removes at most one trailing separator: "D:/x/" becomes "D:/x".
std::string withoutSep(std::string path, char sep) {
    if (!path.empty() && path.back() == sep) path.pop_back();
    return path;
}

// The first `count` characters of `text`; a UTF-8 name is cut between its letters.
std::string cutToCharacters(std::string text, std::size_t count) {
    // Text that is not UTF-8 is cut by bytes, one byte per character.
    if (!platform::isUtf8(text)) {
        if (text.size() > count) text.resize(count);
        return text;
    }
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters++ == count) {
            text.resize(i);
            break;
        }
    }
    return text;
}

// A missing entry yields "", and the shortcut target is then the folder alone.
std::string fileOf(Group group, Role role, LanguageCode language) {
    const auto* e = findEntry(group, role, langBit(language));
    return e ? e->name : "";
}

}  // namespace

void Registration::writeMediumLocation() {
    // The medium's root folder, as later steps of the installation can read it back.
    record_.writeString(Hive::LocalMachine, suiteKey("CDROM", "Install"), "Path",
                        folders_.sourceRoot);
    record_.writeString(Hive::LocalMachine, suiteKey("CDROM", "Install"), "VersionDate",
                        "2003-01-05");
}

void Registration::installFonts() {
    // A trailing '/' is needed because the font file names are appended directly.
    const std::string fontsFolder = platform::withTrailingSeparator(fontsFolderLookup(), '/');
    makePath(fontsFolder);
    struct Font {
        const char* file;
        const char* value;
    };
    const Font fonts[] = {{"techncln.ttf", "Technical (TrueType)"},
                          {"techncli.ttf", "Technical Italic (TrueType)"}};
    for (const auto& font : fonts)
        copyFile(folders_.fonts + font.file, fontsFolder + font.file, nullptr, true);
    // The fonts are usable at once only when fontconfig has looked at the folder again.
    refreshFontCache(fontsFolder);
    const std::vector<std::string> fontsKey{"SOFTWARE", "Microsoft", "Windows", "CurrentVersion",
                                            "Fonts"};
    // A registry value is written only when none exists, so a font already registered under that
    // name keeps its value. These values go straight to the registry store, not through record_.
    for (const auto& font : fonts)
        if (readRegistryString(Hive::LocalMachine, fontsKey, font.value).empty())
            writeRegistryString(Hive::LocalMachine, fontsKey, font.value, font.file);
}

void Registration::logFile(const std::string& path) {
    if (log_) log_->append(path);
}

void Registration::shortcut(const std::string& target, const std::string& name,
                            const std::string& description, const std::string& workingDirectory,
                            const OpensFiles& opens) {
    const std::string link = folders_.programGroup + desktopFileName(name);
    const std::string text = desktopEntryText(target, name, description, workingDirectory, opens);
    // A failed write leaves nothing logged or recorded.
    if (!platform::writeFileAtomically(link, text)) return;
    logFile(link);
    // Installations into one group share the entry of a name; the record lets the uninstaller
    // give it back to another installation that wrote it too.
    record_.keepDesktopEntry(link, text);
}

void Registration::helpShortcut(const std::string& name, const std::string& description,
                                const std::string& target) {
    // Help entries start in the product folder.
    shortcut(target, name, description, folders_.product);
}

void Registration::programShortcut(const std::string& folder, Group group, LanguageCode language,
                                   const std::string& name, const std::string& description,
                                   const OpensFiles& opens) {
    // The target is the program file that the group keeps for that language, inside folder.
    shortcut(folder + fileOf(group, Role::ProgramFile, language), name, description, folder, opens);
}

void Registration::generatorAndDrawingHelpShortcuts() {
    // Each help entry is written only when its program is installed, and is named in that
    // program's chosen language rather than the UI language.
    if (choices_.installGenerator) {
        const auto lang = choices_.generatorLanguage;
        const std::string name =
            byLanguage<const char*>(lang, "Hj\xE6lp til Holmasken", "Hilfe f\xFCr Generator",
                                    "Ayuda para El Konstrel", "Help for the Brantov");
        helpShortcut(name, name,
                     folders_.generator + fileOf(Group::GeneratorLanguage, Role::HelpFile, lang));
    }
    if (choices_.installDrawingProgram) {
        const auto lang = choices_.drawingProgramLanguage;
        const std::string name =
            byLanguage<const char*>(lang, "Hj\xE6lp til Trelmoen", "Hilfe f\xFCr Ritzkel",
                                    "Ayuda para El Planzor", "Help for the Pellomir");
        const std::string description =
            langOf(lang) == Lang::Danish ? "Hj\xE6lp til Trelmo-programmet" : name;
        helpShortcut(name, description,
                     folders_.drawing + fileOf(Group::DrawingProgram, Role::HelpFile, lang));
    }
}

void Registration::solverHelpShortcut() {
    // Here the entry's name follows the UI language, while the help file follows
    // solverHelpLanguage.
    if (!choices_.installSolver) return;
    const std::string name =
        byLanguage<const char*>(ui_, "Hj\xE6lp til L\xF8seren", "Hilfe f\xFCr L\xF6ser",
                                "Ayuda para El Solucionador", "Help for the Quenzor");
    helpShortcut(
        name, name,
        folders_.solver + fileOf(Group::SolverHelp, Role::HelpFile, choices_.solverHelpLanguage));
}

void Registration::solverShortcut() {
    const std::string name =
        byLanguage<const char*>(ui_, "L\xF8ser", "L\xF6ser", "El Solucionador", "Quenzor");
    const std::string description =
        byLanguage<const char*>(ui_, "Ord finder", "Wort finder", "Buscar palabras", "Find words");
    // The program file is the solver's one for the UI language.
    programShortcut(folders_.solver, Group::SolverProgram, ui_, name, description);
}

void Registration::solverValues() {
    // The path stored is the medium root, not the product folder.
    record_.writeString(Hive::LocalMachine, suiteKey("Quenzor", "InstallDir"), "Path",
                        folders_.sourceRoot);
    const auto language = suiteKey("Quenzor", "Language");
    record_.writeDword(Hive::LocalMachine, language, "MainLanguage", choices_.solverMainLanguage);
    record_.writeDword(Hive::LocalMachine, language, "HelpLanguage", choices_.solverHelpLanguage);
    record_.writeDword(Hive::LocalMachine, language, "DictionaryLanguage",
                       choices_.solverDictionaryLanguage);
    record_.writeString(Hive::LocalMachine, suiteKey("Quenzor", "Quickstart"), "ShowQuickStart",
                        "Yes");
    // The dictionary number is chosen by the UI language alone.
    record_.writeDword(Hive::LocalMachine, suiteKey("Quenzor", "Dictionary"), "DictionaryNo",
                       byLanguage(ui_, 3, 1, 5, 4));
}

void Registration::uninstallInformation() {
    const auto key = suiteKey("Quenzor", "UnInstallInfo");
    record_.writeString(Hive::LocalMachine, key, "InstalledTo", folders_.product);
    record_.writeString(Hive::LocalMachine, key, "FolderLocation", folders_.programGroup);
}

namespace {
struct GeneratorValues {
    std::string dictionary, templates, modelAndWalk, storage;
};

// Assumes product ends with the separator; with product "/p/" and English, dictionary is "/p/Dic"
// and templates is "/p/Brantov/" plus generatorTemplateFolder(lang, 0).
GeneratorValues generatorValues(const InstallFolders& f, LanguageCode lang) {
    const std::string s(1, f.sep);
    const std::string folder =
        byLanguage<const char*>(lang, "Holmask", "Brantov", "Konstrel", "Brantov");
    return {f.product + "Dic", f.product + folder + s + generatorTemplateFolder(lang, 0),
            f.product + folder + s + generatorTemplateFolder(lang, 1),
            withoutSep(f.storage, f.sep)};
}
}  // namespace

void Registration::generatorKeys() {
    const auto v = generatorValues(folders_, choices_.generatorLanguage);
    auto write = [this](const char* subkey, const std::string& value) {
        // Each value is the unnamed default value of a subkey of W7.Application under ClassesRoot.
        record_.writeString(Hive::ClassesRoot, {"W7.Application", subkey}, "", value);
    };
    write("Dictionary", v.dictionary);
    write("Skabelon", v.templates);
    write("ModelOgVej", v.modelAndWalk);
    write("Gemmested", v.storage);
    // The medium root without its trailing separator.
    write("CDRom", withoutSep(folders_.sourceRoot, folders_.sep));
}

void Registration::generatorShortcut() {
    const auto lang = choices_.generatorLanguage;
    const std::string name =
        byLanguage<const char*>(lang, "Holmask", "Generator", "El Konstrel", "Brantov");
    programShortcut(folders_.generator, Group::GeneratorLanguage, lang, name, "Generator");
}

void Registration::drawingShortcut() {
    const auto lang = choices_.drawingProgramLanguage;
    const std::string name =
        byLanguage<const char*>(lang, "Trelmo", "Ritzkel", "El Planzor", "Pellomir");
    // The icon and MIME type let this entry open crossword files.
    programShortcut(folders_.drawing, Group::DrawingProgram, lang, name, "Designer",
                    {kDrawingProgramIcon, kCrosswordMimeType});
}

void Registration::crosswordFileType() {
    const auto files = fileTypeFiles();
    const auto copyIcon = [this](const char* onMedium, const std::string& target) {
        // Folders made for the icons are added to the uninstall log, and the icon is copied from
        // the medium.
        makeLoggedPath(platform::directoryPart(target, '/'), log_);
        copyFile(folders_.sourceRoot + onMedium, target, log_);
    };
    copyIcon(kMediumProgramIcon, files.programIcon);
    copyIcon(kMediumTypeIcon, files.typeIcon);
    makeLoggedPath(platform::directoryPart(files.mimePackage, '/'), log_);
    // The MIME package text is in the drawing program's language and is logged only when written.
    if (platform::writeFileAtomically(files.mimePackage,
                                      mimePackageText(choices_.drawingProgramLanguage)))
        logFile(files.mimePackage);

    // File managers show the crossword files through this installation's drawing program.
    const std::string program = folders_.drawing + fileOf(Group::DrawingProgram, Role::ProgramFile,
                                                          choices_.drawingProgramLanguage);
    record_.setDrawingProgram(program);
    const std::string thumbnailer = thumbnailerFile();
    makeLoggedPath(platform::directoryPart(thumbnailer, '/'), log_);
    // The thumbnailer file is logged only when writeThumbnailer succeeds.
    if (writeThumbnailer(program)) logFile(thumbnailer);
}

void Registration::drawingKey() {
    record_.writeString(Hive::ClassesRoot, {"Trelmo.Application", "Tegninger"}, "",
                        folders_.registeredPictures);
}

void Registration::programGroup() {
    menuGroup();
    // The new desktop entries and the file type reach the desktop's caches.
    refreshDesktopDatabases(platform::withoutTrailingSeparator(choices_.startMenuPrograms, '/'));
}

void Registration::menuGroup() {
    std::string programs =
        platform::withTrailingSeparator(wizard::startMenuProgramsFolder(), folders_.sep);
    if (programs.size() > 255) programs.resize(255);
    if (!platform::equalsNoCase(programs, choices_.startMenuPrograms)) return;
    // The group command is cut as the program manager's command buffer would cut it; the name
    // the menu shows is what survives of it.
    std::string command = cutToCharacters("[CreateGroup(" + choices_.programFolder + ")]\r\n", 255);
    // 13 is the length of "[CreateGroup("; programFolder "Games" gives "Games)]\r\n", trimmed
    // below to "Games".
    std::string name = command.substr(13);
    if (auto end = name.rfind(")]"); end != std::string::npos) name.resize(end);
    if (name.empty()) return;  // no group: the entries lie in the Programs folder itself
    const auto files = menuGroupFiles(name);
    makeLoggedPath(platform::directoryPart(files.directoryEntry, '/'), log_);
    makeLoggedPath(platform::directoryPart(files.menuFile, '/'), log_);
    // The folders made above are logged in any case, but the two group files only when
    // createMenuGroup succeeds.
    if (createMenuGroup(name, folders_.programGroup)) {
        logFile(files.directoryEntry);
        logFile(files.menuFile);
    }
}

void Registration::settingsLines() {
    if (choices_.installDrawingProgram) {
        // The settings file is found case-insensitively in the drawing folder; when absent, no
        // line is set.
        const auto* settings = findEntry(Group::DrawingSettings, Role::SettingsFile, AllLanguages);
        const auto present = platform::findFileNoCase(folders_.drawing, settings->name);
        if (present) setPictureFolderLine(*present, folders_.pixFolder);
    }
    if (choices_.installGenerator) {
        const auto lang = choices_.generatorLanguage;
        const auto v = generatorValues(folders_, lang);
        // Parametre gets the same value as ModelOgVej, and CDRom here is the source drive, not the
        // medium root.
        appendSettingsLines(
            folders_.generator + fileOf(Group::GeneratorLanguage, Role::SettingsFile, lang),
            {"Gemmested=" + v.storage, "Skabelon=" + v.templates, "CDRom=" + folders_.sourceDrive,
             "Dictionary=" + v.dictionary, "ModelOgVej=" + v.modelAndWalk,
             "Parametre=" + v.modelAndWalk});
    }
}

void Registration::uninstallEntry() {
    const std::vector<std::string> key{"SOFTWARE",       "Microsoft", "Windows",
                                       "CurrentVersion", "UnInstall", "CrossWord Fennix"};
    record_.writeString(
        Hive::LocalMachine, key, "DisplayName",
        byLanguage<const char*>(ui_, "Kryds og Tv\xE6rs programmer", "Kreuzwortr\xE4tselprogrammen",
                                "Programas de Crucigramas", "Crossword programs"));
    // Points at UnInst.exe in the product folder, the name under which the medium carries the
    // uninstaller.
    record_.writeString(Hive::LocalMachine, key, "UninstallString",
                        folders_.product + "UnInst.exe");
}

}  // namespace engine
