/*
 * Carries out the Print, Print preview and Print setup commands for the active crossword window.
 * ProgramPrinter holds one AppPrinter, made on first need and checked against the system's default
 * printer on each get(). Every command fetches the printer through get(). printWindow builds a
 * printout from the window's view and the workspace's settings and passes it to printPrintout. The
 * preview reuses printWindow for its own print action, and a RaisedPrintDepth on the workspace's
 * printDepth is held while printing or previewing.
 */
#include "drawing/shell/printcommands.h"

#include "drawing/output/appprinter.h"
#include "drawing/output/apxpreviewwin.h"
#include "drawing/output/apxprintout.h"
#include "drawing/output/printrun.h"
#include "drawing/resources/icons.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"

namespace shell {

ProgramPrinter::ProgramPrinter() = default;
ProgramPrinter::~ProgramPrinter() = default;

output::AppPrinter& ProgramPrinter::get() {
    const std::string defaultNow = output::defaultPrinterName();
    // The default printer's name is read on every call, so a changed default or an invalid printer
    // drops the old object. Any reference an earlier get() returned then refers to a destroyed
    // printer.
    if (printer_ && output::printerNeedsRefresh(printer_->madeForDefault(), defaultNow,
                                                printer_->printer().isValid())) {
        printer_.reset();
    }
    if (!printer_) printer_ = std::make_unique<output::AppPrinter>(defaultNow);
    return *printer_;
}

bool printWindow(const CommandContext& c, TTrelmoWindow& window) {
    output::AppPrinter& printer = c.printer.get();
    Workspace& ws = c.workspace;
    // substr keeps at most 259 characters of the title.
    output::TApxPrintout printout(window.title().substr(0, 259), printer, window.view, ws.settings,
                                  ws.printDepth);
    // Made after the printout and held until printPrintout returns, so the whole print runs with
    // the raised depth.
    const output::RaisedPrintDepth printing(ws.printDepth);
    return output::printPrintout(printout, printer, &c.frame, true);
}

void print(const CommandContext& c) {
    if (c.window) printWindow(c, *c.window);
}

void printPreview(const CommandContext& c) {
    if (!c.window) return;
    Workspace& ws = c.workspace;
    output::AppPrinter& printer = c.printer.get();
    const output::RaisedPrintDepth printing(ws.printDepth);
    TTrelmoWindow& window = *c.window;
    TTrelmoFrame& frame = c.frame;
    output::TApxPreviewWin preview(printer, window.view, ws.settings, ws.printDepth,
                                   [&c, &window] { printWindow(c, window); });
    preview.setWindowTitle(frame.windowTitle().left(255));
    preview.setWindowIcon(resources::programIcon());
    // The preview takes the main window's place while it is open, and gives its own back.
    preview.setGeometry(frame.geometry());
    if (frame.isMaximized()) preview.setWindowState(Qt::WindowMaximized);
    preview.show();
    frame.hide();
    preview.exec();
    // The frame, hidden during exec, comes back maximized, or else with the geometry the preview
    // was left at.
    if (preview.isMaximized()) {
        frame.showMaximized();
    } else {
        frame.showNormal();
        frame.setGeometry(preview.geometry());
    }
}

void printSetup(const CommandContext& c) { output::printerSetup(c.printer.get(), &c.frame); }

}  // namespace shell
