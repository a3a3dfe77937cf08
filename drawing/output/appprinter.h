#pragma once
// The application's one printer for the whole run: the chosen printer with its settings, and
// the print dialog's page range (first and last page). The pages requested (from, to) are the
// QPrinter's own.
#include <QPrinter>
#include <memory>
#include <string>

namespace output {

class AppPrinter {
public:
    // A printer for the system's default printer `defaultName` (empty: none known).
    explicit AppPrinter(std::string defaultName = {});
    QPrinter& printer() { return *printer_; }
    // Makes the printer anew with the same settings (printer, file, page, range, copies): a
    // printer whose output failed may not write again.
    void renew();
    // The system's default printer when this printer was made.
    const std::string& madeForDefault() const { return madeFor_; }

    // The page range the print dialog offers and the printout's page test reads.
    int firstPage = 1;
    int lastPage = 1;

private:
    std::unique_ptr<QPrinter> printer_;
    std::string madeFor_;
};

// The system's default printer now ("" when there is none).
std::string defaultPrinterName();

// Whether an existing printer must be made anew: the system's default printer is no longer
// the one it was made for, or the printer reports itself unusable. A printer the user chose
// in the print dialog stays while the default stays.
bool printerNeedsRefresh(const std::string& madeForDefault, const std::string& defaultNow,
                         bool printerValid);

}  // namespace output
