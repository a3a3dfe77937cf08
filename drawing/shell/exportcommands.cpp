#include "drawing/shell/exportcommands.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStatusBar>
#include <optional>

#include "drawing/output/appprinter.h"
#include "drawing/output/imageexportcommands.h"
#include "drawing/output/seriescommand.h"
#include "drawing/output/vectorexportcommand.h"
#include "drawing/shell/dialogs.h"
#include "drawing/shell/printcommands.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "platform/messages.h"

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

void exportVector(const CommandContext& c, output::OutputFormat format) {
    if (!c.window) return;
    output::VectorExportQuestions ask;
    ask.fileName = [&c](const std::string& filter, const std::string& suffix,
                        const std::string& caption) {
        return c.dialogs.saveFileName(filter, suffix, "", caption);
    };
    ask.text = [&c](const std::string& caption, const std::string& label,
                    const std::string& proposed) {
        return c.dialogs.prompt(caption, label, proposed, 7);
    };
    TTrelmoWindow& window = *c.window;
    output::vectorExportCommand(format, window.view, window.exportWindow().clientHeight,
                                c.workspace.settings, c.workspace.exportSettings.background,
                                window.title(), ask);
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

void exportPdf(const CommandContext& c) { exportVector(c, output::OutputFormat::Pdf); }

void exportSvg(const CommandContext& c) { exportVector(c, output::OutputFormat::Svg); }

void exportCmykPdf(const CommandContext& c) { exportVector(c, output::OutputFormat::CmykPdf); }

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
