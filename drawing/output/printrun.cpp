#include "printrun.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <algorithm>
#include <memory>

#include "platform/messages.h"
#include "printingprogress.h"

namespace output {

namespace {

void tellNotPrinted(const std::string& title, const char* reason) {
    platform::showMessage("'" + title + "' not printed. " + reason + ".", "Print Error",
                          platform::Icon::Exclamation);
}

}  // namespace

bool printPrintout(TApxPrintout& printout, AppPrinter& appPrinter, QWidget* parent, bool prompt) {
    QPrinter& printer = appPrinter.printer();
    // The job's name; the print dialog also proposes a PDF file of that name in the home
    // folder, so a path in the title keeps only its last part.
    printer.setDocName(QFileInfo(QString::fromLocal8Bit(printout.title().c_str())).fileName());
    printout.BeginPrinting();
    if (prompt) {
        QPrintDialog dialog(&printer, parent);
        dialog.setMinMax(appPrinter.firstPage, appPrinter.lastPage);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    int from = appPrinter.firstPage;
    int to = appPrinter.lastPage;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(from, printer.fromPage());
        to = std::min(to, printer.toPage());
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        tellNotPrinted(printout.title(), "Error encountered during print");
        return false;
    }
    // The "Printing" box with its Cancel while the pages go out (windows only).
    std::unique_ptr<PrintingProgress> progress;
    if (parent) {
        progress = std::make_unique<PrintingProgress>(printout.title(), printer, parent);
        progress->show();
        QCoreApplication::processEvents();
    }
    const QRect band(0, 0, printer.width(), printer.height());
    bool first = true;
    // The first page painted narrows the range to 1..1, which ends the loop.
    for (int page = std::max(from, printout.firstPage()); page <= to && printout.hasPage(page);
         ++page) {
        if (!first && !printer.newPage()) break;
        printout.printPage(page, painter, band);
        first = false;
        if (progress) QCoreApplication::processEvents();
        if (printer.printerState() == QPrinter::Aborted) break;
    }
    progress.reset();
    const bool ended = painter.end();
    if (printer.printerState() == QPrinter::Aborted) {
        tellNotPrinted(printout.title(), "Printing canceled");
        return false;
    }
    if (!ended || printer.printerState() == QPrinter::Error) {
        tellNotPrinted(printout.title(), "Error encountered during print");
        return false;
    }
    return true;
}

void printerSetup(AppPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer.printer(), parent);
    dialog.exec();
}

}  // namespace output
