#include "appprinter.h"

#include <QPrinterInfo>

namespace output {

AppPrinter::AppPrinter(std::string defaultName)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      madeFor_(std::move(defaultName)) {}

std::string defaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

bool printerNeedsRefresh(const std::string& madeForDefault, const std::string& defaultNow,
                         bool printerValid) {
    return !printerValid || madeForDefault != defaultNow;
}

}  // namespace output
