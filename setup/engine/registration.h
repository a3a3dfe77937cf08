#pragma once
// Everything the installation writes besides the copied files: the registry store's values,
// the fonts, the desktop entries of the program group, the menu entry of the group, the
// settings lines, the uninstall entry and the crossword file type. Every step ignores its
// errors. Each desktop file written goes into the uninstall log, so that the uninstaller
// removes exactly these.
#include <string>

#include "setup/common/setupchoices.h"
#include "setup/engine/desktopentry.h"
#include "setup/engine/installationrecords.h"
#include "setup/engine/installfolders.h"
#include "setup/engine/manifest.h"
#include "setup/engine/uninstalllog.h"

namespace engine {

class Registration {
public:
    // `log` may be null (nothing is logged) and must outlive the object.
    Registration(const wizard::SetupChoices& choices, const InstallFolders& folders,
                 wizard::LanguageCode uiLanguage, UninstallLog* log = nullptr)
        : choices_(choices),
          folders_(folders),
          ui_(uiLanguage),
          log_(log),
          record_(folders.product) {}

    void writeMediumLocation();  // the "CDROM" values
    void installFonts();         // copy, make available, register
    void generatorAndDrawingHelpShortcuts();
    void solverHelpShortcut();
    void solverShortcut();
    void solverValues();
    void uninstallInformation();  // "Quenzor\UnInstallInfo", always
    void generatorKeys();
    void generatorShortcut();
    void drawingShortcut();
    void drawingKey();  // "Trelmo.Application\Tegninger"
    // The crossword file type and the icons, for the drawing program's desktop entry, and the
    // thumbnailer entry that shows crossword files through the drawing program.
    void crosswordFileType();
    void programGroup();  // the menu entry of the group; then the desktop caches are refreshed
    void settingsLines();
    void uninstallEntry();

private:
    // Writes the desktop entry `name` in the program group, logs it and keeps it in the record.
    void shortcut(const std::string& target, const std::string& name,
                  const std::string& description, const std::string& workingDirectory,
                  const OpensFiles& opens = {});
    void helpShortcut(const std::string& name, const std::string& description,
                      const std::string& target);
    // The menu entry of the program `group` keeps for `language` in `folder`, started there.
    void programShortcut(const std::string& folder, Group group, wizard::LanguageCode language,
                         const std::string& name, const std::string& description,
                         const OpensFiles& opens = {});
    void menuGroup();
    void logFile(const std::string& path);

    const wizard::SetupChoices& choices_;
    const InstallFolders& folders_;
    wizard::LanguageCode ui_;
    UninstallLog* log_;
    // Every value is written through the installation's record, so that another installation
    // removed later can give them back.
    InstallationRecord record_;
};

}  // namespace engine
