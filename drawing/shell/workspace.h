#pragma once
// What one run of the drawing program shares: the drawing settings and the settings file, the
// folders, the pictures and their chooser, the recent files, the clue layouts, the word base
// and the entries of this run's export, series and collect-file dialogs. The application makes
// one at start; the MDI client, the windows and the commands are handed the parts they use.
#include <memory>
#include <string>

#include "drawing/clue/layoutstore.h"
#include "drawing/output/bunktrans.h"
#include "drawing/output/exportsettings.h"
#include "drawing/output/printdepth.h"
#include "drawing/render/drawsettings.h"
#include "drawing/shell/dialogfiledata.h"
#include "drawing/shell/handovernames.h"
#include "drawing/shell/picturechooser.h"
#include "drawing/shell/pictureplacing.h"
#include "drawing/shell/recentfiles.h"
#include "drawing/words/collectfilenames.h"

namespace words {
class SymBase;
}

namespace shell {

class Workspace {
public:
    // Reads the settings file of `startDir` (the working directory at start), the recent files
    // kept there, and the picture folder from the registry and the settings; says so when the
    // program is not installed. `programDir` is the program file's folder.
    Workspace(const std::string& startDir, const std::string& programDir);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::string startDir;
    std::string programDir;    // the help file when not in startDir, the chooser library
    std::string settingsPath;  // the settings file in startDir

    // The program's one set of drawing settings; every window, the help's pictures and every
    // output paint with them.
    render::DrawSettings settings;
    // The clue font of the last window paint (the window's clue font with the letter weight),
    // which the clue editor's preview draws with; the settings' clue font until then.
    render::FontDescription lastPaintClueFont;
    // Raised while a print, a preview or a series printout runs.
    output::PrintDepth printDepth;

    std::string pictureDir;
    DialogFileData kztFileData;  // the crossword file dialogs'
    // The picture chooser "Picmaru.dll", loaded when the main frame is made (null before).
    std::unique_ptr<PictureChooser> pictureLibrary;
    // Placing pictures with the folders above, the chooser and the bitmap file dialog's data.
    PicturePlacing picturePlacing{pictureDir, startDir};
    RecentFiles recentFiles;
    // The clue layouts on the function keys, read at the clue editor's first opening.
    clue::LayoutStore layoutStore;
    // The word-base access made at start-up beside the application (not owned; may be null).
    words::SymBase* wordBase = nullptr;

    output::ExportSettings exportSettings;     // the image export's, for this run only
    output::BunkTrans bunkTrans;               // the series dialog's entries, for this run only
    words::CollectFileNames collectFileNames;  // for this run only
    HandOverNames handOver;    // this user's and display's hand-over; empty without a display
    std::string recoveryRoot;  // where the runs keep copies of unsaved windows

    // Loads the picture chooser from `programDir` and hands it to the picture placing.
    void loadPictureChooser();
};

// Says "The program is not correctly installed" when `pictureDir` names no folder.
void warnIfNotInstalled(const std::string& pictureDir);

}  // namespace shell
