#pragma once
// Printing the active crossword window on the program's printer: Print, Print preview and
// Print setup. The printer is made on first need and kept for the run.
#include <memory>
#include <string>

#include "drawing/shell/commandcontext.h"

namespace output {
class AppPrinter;
}

namespace shell {

class ProgramPrinter {
public:
    ProgramPrinter();
    ~ProgramPrinter();
    // Qt tells no change of the system's default printer, so it is looked at on each use: a
    // printer made for another default (or reporting itself unusable) is made anew.
    output::AppPrinter& get();

private:
    std::unique_ptr<output::AppPrinter> printer_;
};

void print(const CommandContext& c);
void printPreview(const CommandContext& c);
void printSetup(const CommandContext& c);
// `window`'s crossword on the program's printer, the print dialog first; true when printed.
bool printWindow(const CommandContext& c, TTrelmoWindow& window);

}  // namespace shell
