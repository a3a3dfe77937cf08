#include "printrun.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/writefailure.h"
#include "printingprogress.h"

namespace output {

namespace {

// `why` (writefailure.h) goes below the fixed text when printing to a file failed.
void tellNotPrinted(const std::string& title, const char* reason, const std::string& why = {}) {
    platform::showMessage(
        platform::withWriteFailure("'" + title + "' not printed. " + reason + ".", why),
        "Print Error", platform::Icon::Exclamation);
}

// Whether the file system holding `path` has no room left (less than one block).
bool outOfDiskSpace(const std::string& path) {
    struct statvfs fs {};
    const auto slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    return ::statvfs(dir.c_str(), &fs) == 0 && fs.f_bavail == 0;
}

// Whether a PDF file was written to its end: the writer ends every complete file with its
// end-of-file marker, and a write that failed on the way leaves a file without it.
bool completePdf(const std::string& path) {
    // Only the file's last bytes are read: a printout may be large.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    if (size <= 5) return false;
    const std::streamoff tail = std::min<std::streamoff>(size, 32);
    std::string end(static_cast<std::size_t>(tail), '\0');
    file.seekg(size - tail);
    return file.read(end.data(), tail) && end.find("%%EOF") != std::string::npos;
}

// Why the printer could not write `file`: Qt's PDF engine writes it by name and keeps the
// cause to itself, so a block is appended to the (discarded) file through our own descriptor,
// which fails for the same cause (a full disk, a size limit).
std::string whyPrintingToFileFailed(platform::ReplacingFile& file) {
    if (file.reason().empty() && ::lseek(file.fd(), 0, SEEK_END) >= 0)
        (void)file.write(std::string(64 * 1024, '\0'));
    return file.reason();
}

}  // namespace

namespace {

enum class PagesOut { Printed, Canceled, Failed };

// Prints the pages `from`..`to` of `printout` on `printer`, with the "Printing" box while they
// go out when there is a window.
PagesOut printPages(TApxPrintout& printout, QPrinter& printer, QWidget* parent, int from, int to) {
    QPainter painter;
    if (!painter.begin(&printer)) return PagesOut::Failed;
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
    if (printer.printerState() == QPrinter::Aborted) return PagesOut::Canceled;
    if (!ended || printer.printerState() == QPrinter::Error) return PagesOut::Failed;
    return PagesOut::Printed;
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
    const auto tell = [&](PagesOut out) {
        tellNotPrinted(printout.title(), out == PagesOut::Canceled
                                             ? "Printing canceled"
                                             : "Error encountered during print");
        return false;
    };
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        const PagesOut out = printPages(printout, printer, parent, from, to);
        return out == PagesOut::Printed || tell(out);
    }

    // Printing to a file: the pages go to a file beside it that replaces it only when it is
    // complete; the printer keeps the file's name.
    const QString fileName = printer.outputFileName();
    platform::ReplacingFile replacing(fileName.toLocal8Bit().toStdString());
    if (replacing.opened() != platform::WriteError::None) {
        tellNotPrinted(printout.title(), "Error encountered during print", replacing.reason());
        return false;
    }
    printer.setOutputFileName(QString::fromLocal8Bit(replacing.tempPath().c_str()));
    PagesOut out = printPages(printout, printer, parent, from, to);
    printer.setOutputFileName(fileName);
    if (out == PagesOut::Canceled) return tell(out);
    const bool complete = out == PagesOut::Printed && completePdf(replacing.tempPath());
    if (complete && replacing.commit() == platform::WriteError::None) return true;
    // A PDF engine whose writing failed writes nothing more: the next print gets a new one.
    appPrinter.renew();
    const std::string why = complete ? replacing.reason() : whyPrintingToFileFailed(replacing);
    tellNotPrinted(
        printout.title(),
        outOfDiskSpace(replacing.target()) ? "Out of disk space" : "Error encountered during print",
        why);
    return false;
}

void printerSetup(AppPrinter& printer, QWidget* parent) {
    QPageSetupDialog dialog(&printer.printer(), parent);
    dialog.exec();
}

}  // namespace output
