// --export: the image-file export of a window without its dialog and clipboard, and the
// vector files.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "batch.h"
#include "batch_commands.h"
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

constexpr int kExitWriteFailed = 1;  // --export's own: the output could not be written
constexpr int kClientHeight = 600;   // as --render's default window

enum class OutKind { Tiff, Bmp, Pdf, Svg };

struct ExportArgs {
    std::string in;
    std::string out;
    std::optional<int> width, height, dpi, zoom;
    bool colour = false;
    std::optional<render::Rgb> background;
};

bool ParseInt(const char* text, int low, int high, std::optional<int>& value) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || number < low || number > high) return false;
    value = static_cast<int>(number);
    return true;
}

bool ParseColour(std::string_view text, std::optional<render::Rgb>& value) {
    if (text.size() != 6) return false;
    char* end = nullptr;
    const std::string digits(text);
    const unsigned long rgb = std::strtoul(digits.c_str(), &end, 16);
    if (*end != 0) return false;
    value = render::Rgb{static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                        static_cast<unsigned char>(rgb)};
    return true;
}

// The ranges are the export dialog's.
bool ParseArgs(int argc, char** argv, ExportArgs& args) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--colour") {
            args.colour = true;
        } else if (arg == "--width") {
            if (!hasValue || !ParseInt(argv[++i], 16, 100000, args.width)) return false;
        } else if (arg == "--height") {
            if (!hasValue || !ParseInt(argv[++i], 1, 100000, args.height)) return false;
        } else if (arg == "--dpi") {
            if (!hasValue || !ParseInt(argv[++i], 10, 9999, args.dpi)) return false;
        } else if (arg == "--zoom") {
            if (!hasValue || !ParseInt(argv[++i], 10, 5000, args.zoom)) return false;
        } else if (arg == "--background") {
            if (!hasValue || !ParseColour(argv[++i], args.background)) return false;
        } else if (positional < 2 && !arg.starts_with("--")) {
            (positional++ == 0 ? args.in : args.out) = arg;
        } else {
            return false;
        }
    }
    return positional == 2;
}

std::optional<OutKind> KindOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return std::nullopt;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (extension == "tif" || extension == "tiff") return OutKind::Tiff;
    if (extension == "bmp") return OutKind::Bmp;
    if (extension == "pdf") return OutKind::Pdf;
    if (extension == "svg") return OutKind::Svg;
    return std::nullopt;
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
    render::PaintContext context;
    render::CrosswordView view = render::NewCrosswordView(settings);
    if (document::Load(view.doc, args.in) != document::LoadResult::Loaded) return kExitRefused;
    if (args.zoom) view.zoom = output::ZoomAfterOk(*args.zoom, view.zoom);

    output::ExportSettings exportSettings;
    if (args.background) exportSettings.background = *args.background;
    const auto app = MakeApplication();
    if (*kind == OutKind::Pdf || *kind == OutKind::Svg) {
        return ExitCode(output::WriteVectorImage(
            view, kClientHeight, settings, context, exportSettings.background, args.out,
            *kind == OutKind::Pdf ? output::VectorFormat::Pdf : output::VectorFormat::Svg));
    }
    // As the dialog proposes at opening and OK takes: the height keeps the proportions.
    output::ExportWindowFacts facts;
    facts.columns = view.doc.dimensions().width;
    facts.rows = view.doc.dimensions().height;
    facts.squeeze = view.squeeze;
    exportSettings.width = args.width.value_or(exportSettings.width);
    exportSettings.height =
        args.height.value_or(output::ProposedHeight(exportSettings.width, facts));
    exportSettings.resolution = args.dpi.value_or(exportSettings.resolution);
    exportSettings.format =
        *kind == OutKind::Tiff ? output::ImageFormat::Tiff : output::ImageFormat::Bmp;
    exportSettings.colourMode = args.colour ? output::kColours : output::kBlackAndWhite;
    output::ImageExportOptions options;
    options.useClipboard = false;
    return ExitCode(output::WriteCrosswordImage(view, kClientHeight, settings, context,
                                                exportSettings, args.out, options));
}

}  // namespace shell
