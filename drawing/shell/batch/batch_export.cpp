// --export: the image-file export of a window without its dialog and clipboard, and the
// vector files.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "batch.h"
#include "batch_commands.h"
#include "batch_imageoptions.h"
#include "batch_support.h"
#include "drawing/document/kztfile.h"
#include "drawing/output/exportsettings.h"
#include "drawing/output/tiffdiamodel.h"
#include "drawing/output/vectorexport.h"
#include "drawing/output/writecrosswordimage.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/paintgrid.h"
#include "platform/messages.h"

namespace shell {

namespace {

// A write that fails after the request was accepted returns this code rather than the refusal
// code.
constexpr int kExitWriteFailed = 1;  // --export's own: the output could not be written

struct ExportArgs {
    std::string in;
    std::string out;
    ImageOptions image;
};

// At each position the image options are tried first, and they may consume the following value by
// moving i. Anything else fills in, then out. An unknown "--" option or a third name fails, and
// both names are required. For example, a.kzt --dpi 300 b.tif takes a.kzt, skips 300 together with
// --dpi, then takes b.tif. argv[0] is not examined.
bool ParseArgs(int argc, char** argv, ExportArgs& args) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const OptionTaken taken = TakeImageOption(argc, argv, i, args.image);
        if (taken == OptionTaken::Bad) return false;
        if (taken == OptionTaken::Taken) continue;
        const std::string_view arg = argv[i];
        if (positional >= 2 || arg.starts_with("--")) return false;
        (positional++ == 0 ? args.in : args.out) = arg;
    }
    return positional == 2;
}

int ExitCode(output::WriteResult result) {
    switch (result) {
        case output::WriteResult::Written:
            return kExitOk;
        case output::WriteResult::Refused:
            return kExitRefused;
        case output::WriteResult::Failed:
            return kExitWriteFailed;
    }
    // Reached only by a value outside the three enumerators, which is treated as a failed write.
    return kExitWriteFailed;
}

}  // namespace

int runExport(int argc, char** argv) {
    ExportArgs args;
    if (!ParseArgs(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: Trelmo --export IN OUT [--width N] [--height N] [--dpi N] "
                     "[--colour] [--zoom P] [--background RRGGBB]\n");
        return kExitRefused;
    }
    const std::optional<OutKind> kind = KindOf(args.out);
    if (!kind) {
        platform::showMessage("The file name must end in .tif, .tiff, .bmp, .pdf or .svg", args.out,
                              platform::Icon::Exclamation);
        return kExitRefused;
    }
    const render::DrawSettings settings = LoadSettings();
    render::CrosswordView view = render::NewCrosswordView(settings);
    if (document::Load(view.doc, args.in) != document::LoadResult::Loaded) return kExitRefused;
    // The given zoom goes through ZoomAfterOk together with the loaded zoom, as the dialog's OK
    // would, rather than being set directly.
    if (args.image.zoom) view.zoom = output::ZoomAfterOk(*args.image.zoom, view.zoom);

    // The application is created only after the arguments and the document are accepted, and app
    // keeps it alive until the function returns.
    const auto app = MakeApplication();
    if (*kind == OutKind::Pdf || *kind == OutKind::Svg) {
        // PDF and SVG use only the background from the image options, falling back to the export
        // default. Width, height, dpi and colour are not consulted on this path.
        const render::Rgb background =
            args.image.background.value_or(output::ExportSettings{}.background);
        return ExitCode(output::WriteVectorImage(
            view, kBatchClientHeight, settings, background, args.out,
            *kind == OutKind::Pdf ? output::VectorFormat::Pdf : output::VectorFormat::Svg));
    }
    const output::ExportSettings exportSettings = ImageSettingsFor(args.image, view, *kind);
    // With the clipboard off, the export writes only the named file.
    output::ImageExportOptions options;
    options.useClipboard = false;
    return ExitCode(output::WriteCrosswordImage(view, kBatchClientHeight, settings, exportSettings,
                                                args.out, options));
}

}  // namespace shell
