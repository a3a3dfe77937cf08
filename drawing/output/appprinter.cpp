/*
 * Implements AppPrinter, which owns one high-resolution QPrinter and keeps the default printer
 * name it was made for, plus helpers to read the current default and decide on a refresh. renew
 * swaps in a new QPrinter, so references from earlier printer() calls then point at a destroyed
 * object.
 */
#include "appprinter.h"

#include <QPrinterInfo>

namespace output {

AppPrinter::AppPrinter(std::string defaultName)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      madeFor_(std::move(defaultName)) {}

void AppPrinter::renew() {
    // old stays owned by printer_ until the final move, so reading from it is valid throughout.
    const QPrinter& old = *printer_;
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    fresh->setOutputFormat(old.outputFormat());
    // The printer name is copied only for native output.
    if (old.outputFormat() == QPrinter::NativeFormat) fresh->setPrinterName(old.printerName());
    fresh->setOutputFileName(old.outputFileName());
    fresh->setPageLayout(old.pageLayout());
    fresh->setFullPage(old.fullPage());
    fresh->setCopyCount(old.copyCount());
    fresh->setCollateCopies(old.collateCopies());
    fresh->setColorMode(old.colorMode());
    fresh->setDuplex(old.duplex());
    fresh->setDocName(old.docName());
    fresh->setPrintRange(old.printRange());
    fresh->setFromTo(old.fromPage(), old.toPage());
    // Destroys the old printer; madeFor_ is left unchanged.
    printer_ = std::move(fresh);
}

std::string defaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

bool printerNeedsRefresh(const std::string& madeForDefault, const std::string& defaultNow,
                         bool printerValid) {
    // For example, made for "A", now "A" and valid gives false; now "B" gives true.
    return !printerValid || madeForDefault != defaultNow;
}

}  // namespace output
