#pragma once
// The application's one printer for the whole run: the chosen printer with its settings, and
// the print dialog's page range (first and last page). The pages requested (from, to) are the
// QPrinter's own.
#include <QPrinter>
#include <memory>

namespace output {

class AppPrinter {
public:
    AppPrinter();
    QPrinter& printer() { return *printer_; }

    // The page range the print dialog offers and the printout's page test reads.
    int firstPage = 1;
    int lastPage = 1;

private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace output
