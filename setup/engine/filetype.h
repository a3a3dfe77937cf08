#pragma once
// The crossword file type on the desktop: a shared-mime-info type for "*.kzt" in any letter
// case, its icon and the drawing program's icon in the user's hicolor icon theme, and the
// refresh of the desktop's caches after desktop files changed.
#include <string>

#include "setup/common/setupchoices.h"

namespace engine {

inline constexpr const char* kCrosswordMimeType = "application/x-trelmo-crossword";
inline constexpr const char* kDrawingProgramIcon = "trelmo";

// Where the type's files go, under $XDG_DATA_HOME.
struct FileTypeFiles {
    std::string mimeFolder;   // mime/ (the folder update-mime-database rebuilds)
    std::string mimePackage;  // mime/packages/trelmo-crossword.xml
    std::string typeIcon;     // icons/hicolor/scalable/mimetypes/application-x-trelmo-crossword.svg
    std::string programIcon;  // icons/hicolor/scalable/apps/trelmo.svg
};
FileTypeFiles fileTypeFiles();

// The icons' files on the medium, relative to its root.
inline constexpr const char* kMediumTypeIcon = "Icons/kzt.svg";
inline constexpr const char* kMediumProgramIcon = "Icons/trelmo.svg";

// The shared-mime-info package defining the type, its comment in `language`.
std::string mimePackageText(wizard::LanguageCode language);

// True when the desktop file at `path` is one the file type's files belong to: a desktop entry
// that names the crossword type in its MimeType line.
bool entryOpensCrosswords(const std::string& path);

// Runs update-mime-database on the user's MIME folder and update-desktop-database on
// `applicationsFolder`, each only when installed; failures are ignored.
void refreshDesktopDatabases(const std::string& applicationsFolder);

}  // namespace engine
