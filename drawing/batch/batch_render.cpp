// --render: paints a crossword as a new window would show it and writes the picture as PNG.
#include <QImage>
#include <cstdlib>
#include <optional>
#include <string>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_support.h"
#include "drawing/output/paintimage.h"
#include "drawing/render/crosswordview.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

namespace batch {

namespace {

// The options override the settings file's values; without them the view starts as a new
// window's does.
struct RenderArgs {
    std::string in;
    std::string out;
    int clientHeight = kBatchClientHeight;
    std::optional<double> zoom;
    std::optional<double> squeeze;
    bool noSolution = false;
};

bool parseNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == 0;
}

// A number for --zoom and --squeeze (any the C library reads), a whole number of pixels in
// 1..100000 for --client-height.
bool setNumber(std::optional<double>& value, const char* text) {
    double number = 0;
    if (!parseNumber(text, number)) return false;
    value = number;
    return true;
}

bool setClientHeight(RenderArgs& args, const char* text) {
    double number = 0;
    if (!parseNumber(text, number) || number < 1 || number > 100000) return false;
    args.clientHeight = static_cast<int>(number);
    return true;
}

constexpr Option<RenderArgs> kOptions[] = {
    {"--no-solution", Value::None,
     [](RenderArgs& a, const char*) {
         a.noSolution = true;
         return true;
     }},
    {"--client-height", Value::Follows, setClientHeight},
    {"--zoom", Value::Follows, [](RenderArgs& a, const char* t) { return setNumber(a.zoom, t); }},
    {"--squeeze", Value::Follows,
     [](RenderArgs& a, const char* t) { return setNumber(a.squeeze, t); }},
};
constexpr std::string RenderArgs::*kWords[] = {&RenderArgs::in, &RenderArgs::out};
// Any other word, "--" or not, is IN or OUT.
constexpr Syntax<RenderArgs> kSyntax{
    .usage =
        "usage: Trelmo --render IN OUT.png [--client-height H] [--zoom Z] [--squeeze S] "
        "[--no-solution]",
    .usageExit = kExitUsage,
    .options = kOptions,
    .words = kWords,
    .required = 2,
    .dashedWords = true,
};

}  // namespace

int runRender(int argc, char** argv) {
    const std::optional<RenderArgs> parsed = parseArguments(kSyntax, argc, argv);
    if (!parsed) return kSyntax.usageExit;
    const RenderArgs& args = *parsed;
    std::optional<BatchView> loaded = loadBatchView(args.in);
    if (!loaded) return kExitRefused;
    auto& [settings, view] = *loaded;

    if (args.zoom) view.zoom = *args.zoom;
    if (args.squeeze) view.squeeze = *args.squeeze;
    if (args.noSolution) view.showSolution = 0;

    // An extreme zoom or squeeze gives its true size here, and is refused before anything
    // is painted.
    const output::ImageSize size = output::paintedImageSize(view, args.clientHeight);
    if (!output::imageSizeAllowed(size)) {
        platform::showMessage("The picture would be " + std::to_string(size.width) + " x " +
                                  std::to_string(size.height) + " pixels; that is too large.",
                              "Render", platform::Icon::Exclamation);
        return kExitRefused;
    }
    const auto app = makeApplication();
    const QImage image = output::paintToImage(view, settings, args.clientHeight,
                                              render::CursorMark::Shown);  // as the window
    if (image.isNull()) {
        platform::showMessage("Not enough memory for the picture.", "Render",
                              platform::Icon::Exclamation);
        return kExitRefused;
    }
    if (!image.save(QString::fromLocal8Bit(args.out.c_str()), "PNG")) {
        platform::showMessage(platform::utf8ToCp1252(args.out), "Cannot write the picture",
                              platform::Icon::Exclamation);
        return kExitRefused;
    }
    return kExitOk;
}

}  // namespace batch
