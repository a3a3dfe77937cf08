#pragma once
// The export commands of a crossword window: "&Image-file", "Background color", the series'
// AskImageSettings and the vector exports. The window hands over its view and sizes; the
// settings and the paint context are the application's.
#include <QString>
#include <functional>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/paintcontext.h"
#include "exportsettings.h"
#include "vectorexport.h"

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
    render::PaintContext& context;
    ExportSettings& exportSettings;
};

// "&Image-file": the dialog, then on OK the export of the completed file name.
void ImageFileCommand(const ExportWindow& window, const ExportRun& run);
// The dialog with squeeze taken as 1.0; on OK applies everything but the file name.
bool AskImageSettings(const ExportWindow& window, const ExportRun& run);
// WriteCrosswordImage for a window: redraw suspended, progress in the status bar, repainted.
bool WriteWindowImage(const ExportWindow& window, const ExportRun& run, const std::string& path);
// "Background color": the colour chooser with the run's 16 custom colours.
void BackgroundColorCommand(QWidget* parent, ExportSettings& exportSettings);
// "Export as PDF…" / "Export as SVG…": a save dialog, then the vector file.
void VectorExportCommand(const ExportWindow& window, const ExportRun& run, VectorFormat format);

}  // namespace output
