// --print: a crossword printed as the Print command prints it, to a PDF file, without the
// print dialog, so that printouts can be checked and made in batches.
#include <QPageLayout>
#include <QPageSize>
#include <optional>
#include <string>
#include <string_view>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_support.h"
#include "drawing/output/appprinter.h"
#include "drawing/output/apxprintout.h"
#include "drawing/output/outputformat.h"
#include "drawing/output/printdepth.h"
#include "drawing/output/printrun.h"

namespace batch {

namespace {

constexpr int kExitNotPrinted = 1;  // the PDF file could not be written

struct PrintArgs {
    std::string in, out;
    bool landscape = false;
    QPageSize::PageSizeId paper = QPageSize::A4;
};

bool setPaper(PrintArgs& args, const char* text) {
    const std::string_view name = text;
    if (name == "A4") {
        args.paper = QPageSize::A4;
    } else if (name == "A3") {
        args.paper = QPageSize::A3;
    } else if (name == "Letter") {
        args.paper = QPageSize::Letter;
    } else {
        return false;
    }
    return true;
}

constexpr Option<PrintArgs> kOptions[] = {
    {"--landscape", Value::None,
     [](PrintArgs& a, const char*) {
         a.landscape = true;
         return true;
     }},
    {"--paper", Value::Follows, setPaper},
};
constexpr std::string PrintArgs::*kWords[] = {&PrintArgs::in, &PrintArgs::out};
constexpr Syntax<PrintArgs> kSyntax{
    .usage = "usage: Trelmo --print IN OUT.pdf [--landscape] [--paper A4|A3|Letter]",
    .usageExit = kExitRefused,
    .options = kOptions,
    .words = kWords,
    .required = 2,
    .dashedWords = false,
};

}  // namespace

int runPrint(int argc, char** argv) {
    const std::optional<PrintArgs> parsed = parseArguments(kSyntax, argc, argv);
    if (!parsed) return kSyntax.usageExit;
    const PrintArgs& args = *parsed;
    if (!output::formatOfFileName(args.out, output::kOfferPrintToFile)) {
        std::fprintf(stderr, "%s\n", kSyntax.usage);
        return kSyntax.usageExit;
    }
    std::optional<BatchView> loaded = loadBatchView(args.in);
    if (!loaded) return kExitRefused;
    const auto& [settings, view] = *loaded;

    const auto app = makeApplication();
    output::AppPrinter printer;
    QPrinter& device = printer.printer();
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QString::fromLocal8Bit(args.out.c_str()));
    device.setPageSize(QPageSize(args.paper));
    device.setPageOrientation(args.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // As the Print command: the window's title (its path) names the job, the depth is raised.
    output::PrintDepth depth;
    const output::RaisedPrintDepth printing(depth);
    output::TApxPrintout printout(args.in.substr(0, 259), printer, view, settings, depth);
    return output::printPrintout(printout, printer, nullptr, false) ? kExitOk : kExitNotPrinted;
}

}  // namespace batch
