/*
 * Handles a click that places a picture in a grid square or changes one already there. On a square
 * holding a picture, the size dialog opens: its OK writes back the four numbers, and Change Image
 * moves on to the collection chooser. An empty square goes to the chooser, or to the file dialog
 * when Ctrl is held. A chooser result of 32 leads on to the file dialog, and any other error
 * places the bitmap last chosen in the file dialog. Every placement passes through place(), which
 * keeps only drawable bitmaps. On return the working directory is the start folder again.
 */
#include "drawing/shell/pictureplacing.h"

#include <cstdio>
#include <filesystem>

#include "drawing/render/dib.h"
#include "drawing/shell/gridediting.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace shell {

namespace {

constexpr const char* kBitmapFilter = "Image filer (*.bmp)|*.bmp|All Files (*)|*|";
constexpr const char* kBitmapExtension = "BMP";

void changeDirectory(const std::string& dir) {
    std::error_code ignored;  // a folder that has gone is no reason to stop placing
    if (!dir.empty()) std::filesystem::current_path(dir, ignored);
}

// Whatever way a click ends, the working directory is the start folder again: relative names
// such as the settings file are read from there.
class BackToStartDir {
public:
    explicit BackToStartDir(const std::string& startDir) : startDir_(startDir) {}
    // Runs on every return from click, the early ones included.
    ~BackToStartDir() { changeDirectory(startDir_); }
    BackToStartDir(const BackToStartDir&) = delete;
    BackToStartDir& operator=(const BackToStartDir&) = delete;

private:
    // Holds a reference, so the string passed in must outlive the guard; click passes the member
    // startDir_.
    const std::string& startDir_;
};

// A bitmap that reads but cannot be drawn is named with the reason.
bool drawable(const document::Tegning& picture) {
    render::DibPixels pixels;
    std::string why;
    // The bitmap is decoded into a scratch buffer only to test it; place() hands this check to
    // PlacePicture.
    if (render::decodeDib(picture.bitmap, pixels, &why)) return true;
    platform::showMessage(picture.path + "\n" + why, "Cannot open DIB/BMP-file",
                          platform::Icon::Exclamation);
    return false;
}

}  // namespace

// The file name starts empty, so the error fallback in fromCollection places nothing until the
// file dialog has once succeeded.
PicturePlacing::PicturePlacing(const std::string& pictureDir, const std::string& startDir)
    : bmpFileData{"", kBitmapFilter, kBitmapExtension},
      pictureDir_(pictureDir),
      startDir_(startDir) {}

std::string PicturePlacing::collectionPath(const std::string& name) const {
    const std::string folder =
        platform::withoutTrailingSeparator(pictureDir_, platform::kNativeSeparator);
    // The trailing separator is stripped so that the join yields exactly one: "pics/" and "a.bmp"
    // give "pics/a.bmp".
    return platform::joinPath(folder, name, platform::kNativeSeparator);
}

PicturePlacing::Outcome PicturePlacing::click(render::CrosswordView& view,
                                              const render::SquareSize& squareSize, int x, int y,
                                              bool ctrlHeld, PictureSizeDialog& sizeDialog,
                                              FileChooser& files) {
    // A click outside the grid finds no square and does nothing.
    const std::optional<Square> square = squareAt(view, squareSize, x, y);
    if (!square) return Outcome::Nothing;
    // Square (1, 1) is picture position (0, 0).
    const int column = square->column - 1;  // pictures count from 0
    const int row = square->row - 1;
    // The guard is made before any dialog can change the working directory.
    BackToStartDir restore(startDir_);
    if (document::Tegning* picture = document::FindPicture(view.doc.pictures, column, row)) {
        ImStorModel model(
            {picture->relWidth, picture->relHeight, picture->relDown, picture->relAcross});
        // The model works on copies, so the picture changes only when the result is kOk.
        const int result = sizeDialog.imStorDia(model);
        if (result == ImStorModel::kOk) {
            const ImStorValues& v = model.values();
            picture->relWidth = v.relWidth;
            picture->relHeight = v.relHeight;
            picture->relDown = v.relDown;
            picture->relAcross = v.relAcross;
            return Outcome::Resized;
        }
        // Cancel, or any other code, leaves everything as it was.
        if (result != ImStorModel::kChangeImage) return Outcome::Nothing;
        return fromCollection(view, column, row, files);
    }
    if (ctrlHeld) return fromFileDialog(view, column, row, files);
    return fromCollection(view, column, row, files);
}

PicturePlacing::Outcome PicturePlacing::fromCollection(render::CrosswordView& view, int column,
                                                       int row, FileChooser& files) {
    // The chooser always starts from the start folder, whatever directory an earlier file dialog
    // left.
    changeDirectory(startDir_);
    ChooserRequest request;
    request.folder = pictureDir_;
    std::string name;
    // A missing chooser is treated like a library that did not load, which ends in the error
    // message.
    const int result = chooser ? chooser->GetBitMapFileName(request, name) : kChooserNotLoaded;
    if (result == 0) {
        // A result of 0 with an empty name means the user chose nothing.
        if (name.empty()) return Outcome::Nothing;
        return place(view, column, row, collectionPath(name));
    }
    if (result == 32) return fromFileDialog(view, column, row, files);
    char text[700];
    std::snprintf(text, sizeof text, "Error in the picture-database\nError number %d\n>>%s<<",
                  result, pictureDir_.c_str());
    platform::showMessage(text, "Error");
    // The bitmap last chosen in the file dialog stands in; there is none before the first.
    if (bmpFileData.fileName.empty()) return Outcome::Nothing;
    return place(view, column, row, bmpFileData.fileName);
}

PicturePlacing::Outcome PicturePlacing::fromFileDialog(render::CrosswordView& view, int column,
                                                       int row, FileChooser& files) {
    changeDirectory(lastBitmapDir);
    // The name is cleared first, so a cancelled dialog leaves nothing for the error fallback to
    // place later.
    bmpFileData.fileName.clear();
    const std::optional<std::string> chosen =
        files.openFileName(bmpFileData.filter, bmpFileData.defaultExtension);
    if (!chosen) return Outcome::Nothing;
    bmpFileData.fileName = *chosen;
    // The dialog's last folder is the chosen file's; one too long to keep is not kept.
    const std::string folder = platform::withoutTrailingSeparator(
        platform::directoryPart(*chosen, platform::kNativeSeparator), platform::kNativeSeparator);
    // An empty folder makes changeDirectory do nothing next time, so the dialog then opens in
    // whatever the working directory is.
    lastBitmapDir = folder.size() <= kMaxBitmapDir ? folder : std::string();
    return place(view, column, row, bmpFileData.fileName);
}

PicturePlacing::Outcome PicturePlacing::place(render::CrosswordView& view, int column, int row,
                                              const std::string& path) {
    // PlacePicture is given the drawable check; a bitmap that fails it places nothing.
    if (!document::PlacePicture(view.doc.pictures, column, row, path, drawable))
        return Outcome::Nothing;
    return Outcome::Placed;
}

}  // namespace shell
