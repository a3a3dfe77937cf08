#include "drawing/shell/exportcommands.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStatusBar>
#include <cstdio>
#include <optional>

#include "drawing/output/appprinter.h"
#include "drawing/output/imageexportcommands.h"
#include "drawing/output/seriescommand.h"
#include "drawing/output/vectorexport.h"
#include "drawing/shell/dialogs.h"
#include "drawing/shell/numbertext.h"
#include "drawing/shell/printcommands.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "platform/messages.h"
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

constexpr double kMinVectorWidthMm = 10;
constexpr double kMaxVectorWidthMm = 5000;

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
    const int clientHeight = window.exportWindow().clientHeight;
    // The width on paper, proposed at a drawing unit to the screen pixel; the height follows.
    char natural[32];
    std::snprintf(natural, sizeof natural, "%.1f",
                  output::naturalWidthMm(window.view, clientHeight));
    const std::optional<std::string> width = c.dialogs.prompt(
        pdf ? "Export as PDF" : "Export as SVG", "Width in millimetres", natural, 7);
    if (!width) return;
    const double widthMm = readReal(*width);
    if (widthMm < kMinVectorWidthMm || widthMm > kMaxVectorWidthMm) {
        platform::showMessage("The width has to be in between 10 and 5000 millimetres",
                              "Wrong input", platform::Icon::Stop);
        return;
    }
    output::writeVectorImage(window.view, clientHeight, ws.settings, ws.exportSettings.background,
                             path, format, {window.title(), widthMm, 0});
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
    // As Print does, with the print dialog shown for every file. Printing to files, each
    // crossword is proposed a file of its own name beside the last one, so that none is
    // printed over the one before.
    seriesWindow.print = [&c, window] {
        QPrinter& printer = c.printer.get().printer();
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
            const QString crossword =
                QFileInfo(QString::fromLocal8Bit(window->title().c_str())).completeBaseName();
            printer.setOutputFileName(
                QFileInfo(printer.outputFileName()).dir().filePath(crossword + ".pdf"));
        }
        return printWindow(c, *window);
    };
    output::seriesCommand(exportWindow(c), exportRun(c), c.workspace.bunkTrans, seriesWindow);
}

}  // namespace shell
