#pragma once
// The image-file export of a crossword window: "&Image-file" and the series'
// AskImageSettings. The window hands over its view and sizes; the
// settings are the application's.
#include <QString>
#include <functional>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "exportsettings.h"

class QWidget;

namespace output {

struct ExportWindow {
    QWidget* widget = nullptr;  // the crossword window: parent of the dialogs, redraw suspended
    render::CrosswordView* view = nullptr;
    int clientWidth = 1;
    int clientHeight = 1;
    std::function<void(const QString&)> status;  // the frame's status bar; may be empty
};

struct ExportRun {
    const render::DrawSettings& settings;
    ExportSettings& exportSettings;
};

// "&Image-file": the dialog, then on OK the export of the completed file name.
void imageFileCommand(const ExportWindow& window, const ExportRun& run);
// The dialog with squeeze taken as 1.0; on OK applies everything but the file name.
bool AskImageSettings(const ExportWindow& window, const ExportRun& run);
// WriteCrosswordImage for a window: redraw suspended, progress in the status bar, repainted.
bool writeWindowImage(const ExportWindow& window, const ExportRun& run, const std::string& path);

}  // namespace output
