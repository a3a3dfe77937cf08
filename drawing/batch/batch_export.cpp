// --export: the image-file export of a window without its dialog and clipboard, and the
// vector files.
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_imageoptions.h"
#include "batch_support.h"
#include "drawing/output/exportsettings.h"
#include "drawing/output/outputformat.h"
#include "drawing/output/tiffdiamodel.h"
#include "drawing/output/writeoutput.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/paintgrid.h"
#include "platform/messages.h"

namespace batch {

namespace {

// This value is kept apart from kExitRefused (2), so a caller can tell a failed write from refused
// input or arguments.
constexpr int kExitWriteFailed = 1;  // --export's own: the output could not be written

struct ExportArgs {
    std::string in;
    std::string out;
    ImageOptions image;
    bool cmyk = false;  // a .pdf in print inks
};

// The image options, then the paper-size options, then --cmyk, joined at compile time. --cmyk
// takes no value and is always accepted at this point; whether it suits the output format is
// checked in runExport.
constexpr auto kOptions =
    join(join(kImageOptions<ExportArgs>, kPaperSizeOptions<ExportArgs>),
         std::array<Option<ExportArgs>, 1>{{{"--cmyk", Value::None, [](ExportArgs& a, const char*) {
                                                 a.cmyk = true;
                                                 return true;
                                             }}}});
constexpr std::string ExportArgs::*kWords[] = {&ExportArgs::in, &ExportArgs::out};
constexpr Syntax<ExportArgs> kSyntax{
    .usage =
        "usage: Trelmo --export IN OUT [--width N] [--height N] [--dpi N] [--colour] [--zoom P] "
        "[--background RRGGBB] [--width-mm MM] [--height-mm MM] [--cmyk]",
    .usageExit = kExitRefused,
    .options = kOptions,
    .words = kWords,
    .required = 2,
    .dashedWords = false,
};

// The return after the switch covers a value that matches none of the cases.
int exitCode(output::WriteResult result) {
    switch (result) {
        case output::WriteResult::Written:
            return kExitOk;
        case output::WriteResult::Refused:
            return kExitRefused;
        case output::WriteResult::Failed:
            return kExitWriteFailed;
    }
    return kExitWriteFailed;
}

}  // namespace

int runExport(int argc, char** argv) {
    const std::optional<ExportArgs> parsed = parseArguments(kSyntax, argc, argv);
    if (!parsed) return kSyntax.usageExit;
    const ExportArgs& args = *parsed;
    // The format comes from OUT's suffix, chosen among the formats the export offers. With no
    // match, the message lists the accepted suffixes and the command exits refused.
    std::optional<output::OutputFormat> format =
        output::formatOfFileName(args.out, output::kOfferExport);
    if (!format) {
        platform::showMessage(
            "The file name must end in " + output::suffixList(output::kOfferExport), args.out,
            platform::Icon::Exclamation);
        return kExitRefused;
    }
    // --cmyk is allowed only when the name gives a PDF, and it turns that PDF into the print-ink
    // kind. With any other suffix it is a usage error.
    if (args.cmyk) {
        if (*format != output::OutputFormat::Pdf) {
            std::fprintf(stderr, "--cmyk makes a .pdf file in print inks\n%s\n", kSyntax.usage);
            return kSyntax.usageExit;
        }
        format = output::OutputFormat::CmykPdf;
    }
    // Millimetre sizes apply only to vector formats, so an image format that gets them is a usage
    // error. The test uses the format after the --cmyk switch.
    const bool vector = output::formatInfo(*format).kind == output::OutputKind::Vector;
    if (!vector && (args.image.widthMm || args.image.heightMm)) {
        std::fprintf(stderr, "--width-mm and --height-mm size .pdf and .svg files\n%s\n",
                     kSyntax.usage);
        return kSyntax.usageExit;
    }
    std::optional<BatchView> loaded = loadBatchView(args.in);
    if (!loaded) return kExitRefused;
    auto& [settings, view] = *loaded;
    // A given zoom passes through zoomAfterOk together with the loaded view's own zoom.
    if (args.image.zoom) view.zoom = output::zoomAfterOk(*args.image.zoom, view.zoom);

    // The application object lives until runExport returns, which covers the whole write.
    const auto app = makeApplication();
    output::OutputRequest request;
    request.format = *format;
    request.image = imageSettingsFor(args.image, view, *format);
    request.imageOptions.useClipboard = false;
    // A size that was not given is passed on as 0.
    request.vector = {args.in, args.image.widthMm.value_or(0), args.image.heightMm.value_or(0)};
    // There is no window to measure, so the view is painted at the fixed kBatchClientHeight.
    return exitCode(output::writeOutput(view, kBatchClientHeight, settings, request, args.out));
}

}  // namespace batch
