#pragma once
// Printing a printout on the application printer: the print dialog first (when asked for),
// then each page the printout has, painted on the printer's printable page. Failures are told
// as "'<title>' not printed. <reason>." under "Print Error"; Cancel prints nothing.
#include "apxprintout.h"

class QWidget;

namespace output {

// True when the pages went to the printer (or its file).
bool printPrintout(TApxPrintout& printout, AppPrinter& printer, QWidget* parent, bool prompt);

// "P&rint setup...": the page set-up dialog of the application printer.
void printerSetup(AppPrinter& printer, QWidget* parent);

}  // namespace output
