/*
 * Builds the state that one run shares, starting from the start folder. It reads the settings file
 * there, the recent files, the picture folder and the drawing settings, and it warns when the
 * program is not installed. The picture chooser is loaded later, by its own call.
 */
#include "drawing/shell/workspace.h"

#include "drawing/render/settingsfile.h"
#include "drawing/shell/picmaruchooser.h"
#include "drawing/shell/recoverystore.h"
#include "drawing/shell/registration.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace shell {

Workspace::Workspace(const std::string& start, const std::string& program)
    : startDir(start), programDir(program), settingsPath(render::settingsPath(start)) {
    kztFileData = {"", document::FileData::kFilter, document::FileData::kDefaultExtension};
    recentFiles.open(settingsPath);
    platform::Profile profile;
    profile.load(settingsPath);
    // The picture folder is read first because readSettings takes it along with the profile.
    pictureDir = readPictureFolder();
    render::readSettings(profile, settings, pictureDir);
    // Until a window paints, the clue editor's preview uses the settings' clue font.
    lastPaintClueFont = settings.clueFont;
    warnIfNotInstalled(pictureDir);
    handOver = sessionHandOverNames();
    recoveryRoot = RecoveryStore::defaultRoot();
}

void Workspace::loadPictureChooser() {
    pictureLibrary = std::make_unique<PicmaruChooser>(programDir);
    // The workspace owns the chooser, and the placing only borrows the pointer.
    picturePlacing.chooser = pictureLibrary.get();
}

void warnIfNotInstalled(const std::string& pictureDir) {
    // An empty or one-character path counts as naming no folder.
    if (pictureDir.size() < 2) {
        platform::showMessage("The program is not correctly installed\nRun setup on the CD",
                              "Error", platform::Icon::Stop);
    }
}

}  // namespace shell
