#include "appprinter.h"

namespace output {

AppPrinter::AppPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

}  // namespace output
