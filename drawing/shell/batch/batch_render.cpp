// --render: paints a crossword as a new window would show it and writes the picture as PNG.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "batch.h"
#include "batch_commands.h"
#include "batch_support.h"
#include "drawing/document/kztfile.h"
#include "drawing/output/paintimage.h"
#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings_ini.h"
#include "drawing/render/qt/fontsubstitutes.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace shell {

namespace {

// The options override the settings file's values; without them the view starts as a new
// window's does.
struct RenderArgs {
    std::string in;
    std::string out;
    // Defaults to the same batch client height that --export and --check pass.
    int clientHeight = kBatchClientHeight;
    std::optional<double> zoom;
    std::optional<double> squeeze;
    bool noSolution = false;
};

// The whole text must be a number. strtod leaves end at the start for "" or "x" and short of the
// end for "1.5x", and all three are refused. The range is not checked here.
bool ParseNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == 0;
}

// Unlike --export, an unknown argument starting with "--" is taken as the next file name; only a
// third name fails.
bool ParseArgs(int argc, char** argv, RenderArgs& args) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        double number = 0;
        if (arg == "--no-solution") {
            args.noSolution = true;
        } else if (arg == "--client-height" || arg == "--zoom" || arg == "--squeeze") {
            if (i + 1 >= argc || !ParseNumber(argv[i + 1], number)) return false;
            ++i;
            if (arg == "--client-height") {
                // The client height must lie in 1..100000, and a fraction is cut toward zero, so
                // 250.7 gives 250. Zoom and squeeze accept any number; their effect is judged
                // later by the picture size.
                if (number < 1 || number > 100000) return false;
                args.clientHeight = static_cast<int>(number);
            } else if (arg == "--zoom") {
                args.zoom = number;
            } else {
                args.squeeze = number;
            }
        } else if (positional == 0) {
            args.in = arg;
            ++positional;
        } else if (positional == 1) {
            args.out = arg;
            ++positional;
        } else {
            return false;
        }
    }
    return positional == 2;
}

}  // namespace

int runRender(int argc, char** argv) {
    RenderArgs args;
    if (!ParseArgs(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: Trelmo --render IN OUT.png [--client-height H] [--zoom Z] "
                     "[--squeeze S] [--no-solution]\n");
        // Bad arguments return the usage code, while a file or picture that cannot be made returns
        // the refusal code.
        return kExitUsage;
    }
    const render::DrawSettings settings = LoadSettings();

    render::CrosswordView view = render::NewCrosswordView(settings);
    // The view starts as a new window's does, takes the loaded document, and then the options
    // override its zoom, squeeze and solution.
    if (document::Load(view.doc, args.in) != document::LoadResult::Loaded) return kExitRefused;
    if (args.zoom) view.zoom = *args.zoom;
    if (args.squeeze) view.squeeze = *args.squeeze;
    if (args.noSolution) view.showSolution = 0;

    // An extreme zoom or squeeze gives its true size here, and is refused before anything
    // is painted.
    const output::ImageSize size = output::PaintedImageSize(view, args.clientHeight);
    // The size is computed without painting, so an oversized picture is refused before the
    // application or the image buffer exist.
    if (!output::ImageSizeAllowed(size)) {
        platform::showMessage("The picture would be " + std::to_string(size.width) + " x " +
                                  std::to_string(size.height) + " pixels; that is too large.",
                              "Render", platform::Icon::Exclamation);
        return kExitRefused;
    }
    const auto app = MakeApplication();
    const QImage image = output::PaintToImage(view, settings, args.clientHeight,
                                              render::CursorMark::Shown);  // as the window
    // A null image means the buffer could not be allocated.
    if (image.isNull()) {
        platform::showMessage("Not enough memory for the picture.", "Render",
                              platform::Icon::Exclamation);
        return kExitRefused;
    }
    // PNG is forced whatever the extension. The path goes to Qt in the local 8-bit encoding, and
    // the error message shows it converted to CP1252.
    if (!image.save(QString::fromLocal8Bit(args.out.c_str()), "PNG")) {
        platform::showMessage(platform::utf8ToCp1252(args.out), "Cannot write the picture",
                              platform::Icon::Exclamation);
        return kExitRefused;
    }
    return kExitOk;
}

}  // namespace shell
