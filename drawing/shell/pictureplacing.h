#pragma once
// Placing a picture with the mouse, free of any toolkit: the square under the click, the size
// dialog ImStorDia for a square that has a picture, the picture chooser, the bitmap file
// dialog, the loading and the working directory. The application owns one; each crossword
// window calls click() and records the outcome as one undo step.
#include <string>

#include "drawing/render/crosswordview.h"
#include "drawing/render/metrics.h"
#include "drawing/shell/dialogfiledata.h"
#include "drawing/shell/dialogs.h"
#include "drawing/shell/picturechooser.h"

namespace shell {

class PicturePlacing {
public:
    // The folders are the application's and must outlive this object.
    PicturePlacing(const std::string& pictureDir, const std::string& startDir);

    // The bitmap file dialog's data: the last file chosen there, the filter and extension.
    DialogFileData bmpFileData;
    // The folder the bitmap file dialog last left, where the next one opens; empty at start.
    std::string lastBitmapDir;
    static constexpr std::size_t kMaxBitmapDir = 125;
    // Not owned; null answers like a library that could not be loaded.
    PictureChooser* chooser = nullptr;

    enum class Outcome {
        Nothing,  // the document is as it was
        Placed,   // a picture was added or replaced
        Resized   // ImStorDia's OK stored a picture's four numbers (also unchanged ones)
    };
    // A picture click at grid point (x, y) (the scroll position added) on squares of
    // `square`'s size. `ctrlHeld`: a square without a picture goes straight to the file
    // dialog. The working directory is `startDir` again afterwards.
    Outcome click(render::CrosswordView& view, const render::SquareSize& square, int x, int y,
                  bool ctrlHeld, PictureSizeDialog& sizeDialog, FileChooser& files);

    // The collection's path of a name the chooser gave: the folder, one separator, the name.
    std::string collectionPath(const std::string& name) const;

private:
    Outcome fromCollection(render::CrosswordView& view, int column, int row, FileChooser& files);
    Outcome fromFileDialog(render::CrosswordView& view, int column, int row, FileChooser& files);
    // Replaces or adds the picture at the square; a bitmap that cannot be read or drawn is
    // refused with a message and leaves the list as it was.
    Outcome place(render::CrosswordView& view, int column, int row, const std::string& path);

    const std::string& pictureDir_;
    const std::string& startDir_;
};

}  // namespace shell
