// --export: the image-file export of a window without its dialog and clipboard, and the
// vector files.
#include <cstdio>
#include <optional>
#include <string>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_imageoptions.h"
#include "batch_support.h"
#include "drawing/output/exportsettings.h"
#include "drawing/output/tiffdiamodel.h"
#include "drawing/output/vectorexport.h"
#include "drawing/output/writecrosswordimage.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/paintgrid.h"
#include "platform/messages.h"

namespace batch {

namespace {

constexpr int kExitWriteFailed = 1;  // --export's own: the output could not be written

struct ExportArgs {
    std::string in;
    std::string out;
    ImageOptions image;
};

constexpr auto kOptions = join(kImageOptions<ExportArgs>, kPaperSizeOptions<ExportArgs>);
constexpr std::string ExportArgs::*kWords[] = {&ExportArgs::in, &ExportArgs::out};
constexpr Syntax<ExportArgs> kSyntax{
    .usage =
        "usage: Trelmo --export IN OUT [--width N] [--height N] [--dpi N] [--colour] [--zoom P] "
        "[--background RRGGBB] [--width-mm MM] [--height-mm MM]",
    .usageExit = kExitRefused,
    .options = kOptions,
    .words = kWords,
    .required = 2,
    .dashedWords = false,
};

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
    const std::optional<OutKind> kind = kindOf(args.out);
    if (!kind) {
        platform::showMessage("The file name must end in .tif, .tiff, .bmp, .pdf or .svg", args.out,
                              platform::Icon::Exclamation);
        return kExitRefused;
    }
    const bool vector = *kind == OutKind::Pdf || *kind == OutKind::Svg;
    if (!vector && (args.image.widthMm || args.image.heightMm)) {
        std::fprintf(stderr, "--width-mm and --height-mm size .pdf and .svg files\n%s\n",
                     kSyntax.usage);
        return kSyntax.usageExit;
    }
    std::optional<BatchView> loaded = loadBatchView(args.in);
    if (!loaded) return kExitRefused;
    auto& [settings, view] = *loaded;
    if (args.image.zoom) view.zoom = output::zoomAfterOk(*args.image.zoom, view.zoom);

    const auto app = makeApplication();
    if (*kind == OutKind::Pdf || *kind == OutKind::Svg) {
        const render::Rgb background =
            args.image.background.value_or(output::ExportSettings{}.background);
        return exitCode(output::writeVectorImage(
            view, kBatchClientHeight, settings, background, args.out,
            *kind == OutKind::Pdf ? output::VectorFormat::Pdf : output::VectorFormat::Svg,
            {args.in, args.image.widthMm.value_or(0), args.image.heightMm.value_or(0)}));
    }
    const output::ExportSettings exportSettings = imageSettingsFor(args.image, view, *kind);
    output::ImageExportOptions options;
    options.useClipboard = false;
    return exitCode(output::WriteCrosswordImage(view, kBatchClientHeight, settings, exportSettings,
                                                args.out, options));
}

}  // namespace batch
