#include "drawing/shell/exportcommands.h"

#include <QStatusBar>
#include <optional>

#include "drawing/output/imageexportcommands.h"
#include "drawing/output/seriescommand.h"
#include "drawing/output/vectorexport.h"
#include "drawing/shell/dialogs.h"
#include "drawing/shell/printcommands.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "platform/text.h"

namespace shell {

namespace {

// The active window as the image export sees it, with the status bar for its progress.
output::ExportWindow exportWindow(const CommandContext& c) {
    output::ExportWindow window = c.window->exportWindow();
    QStatusBar* bar = c.frame.statusBar();
    window.status = [bar](const QString& text) { bar->showMessage(text); };
    return window;
}

output::ExportRun exportRun(const CommandContext& c) {
    return {c.workspace.settings, c.workspace.exportSettings};
}

void exportVector(const CommandContext& c, output::VectorFormat format) {
    if (!c.window) return;
    const bool pdf = format == output::VectorFormat::Pdf;
    const std::optional<std::string> chosen =
        c.dialogs.saveFileName(pdf ? "PDF (*.pdf)|*.pdf|" : "SVG (*.svg)|*.svg|",
                               pdf ? "pdf" : "svg", "", pdf ? "Export as PDF" : "Export as SVG");
    if (!chosen) return;
    std::string path = *chosen;
    const std::string extension = pdf ? ".pdf" : ".svg";
    if (!platform::endsWithNoCase(path, extension)) path += extension;
    TTrelmoWindow& window = *c.window;
    Workspace& ws = c.workspace;
    output::writeVectorImage(window.view, window.exportWindow().clientHeight, ws.settings,
                             ws.exportSettings.background, path, format);
}

}  // namespace

void imageFile(const CommandContext& c) {
    if (c.window) output::imageFileCommand(exportWindow(c), exportRun(c));
}

void backgroundColor(const CommandContext& c) {
    output::ExportSettings& settings = c.workspace.exportSettings;
    if (const auto chosen = c.dialogs.chooseColour("Background color", settings.background,
                                                   settings.customColours)) {
        settings.background = *chosen;
    }
    c.frame.update();
}

void exportPdf(const CommandContext& c) { exportVector(c, output::VectorFormat::Pdf); }

void exportSvg(const CommandContext& c) { exportVector(c, output::VectorFormat::Svg); }

void imageSeries(const CommandContext& c) {
    TTrelmoWindow* window = c.window;
    if (!window) return;
    const std::string startDir = c.workspace.startDir;
    output::SeriesWindow seriesWindow;
    // The window is titled with the file it shows, so a later Save writes there and not under
    // the name of the crossword the series replaced.
    seriesWindow.load = [window, startDir](const std::string& path) {
        if (!window->Load(path, startDir)) return false;
        window->setTitle(path);
        return true;
    };
    seriesWindow.mayReplace = [window] { return window->CanClose(); };
    // As Print does, with the print dialog shown for every file.
    seriesWindow.print = [&c, window] { return printWindow(c, *window); };
    output::seriesCommand(exportWindow(c), exportRun(c), c.workspace.bunkTrans, seriesWindow);
}

}  // namespace shell
