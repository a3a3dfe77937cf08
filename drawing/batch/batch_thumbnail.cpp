// --thumbnail: the picture a file manager shows of a crossword file, painted as a new window
// paints it (without the cursor) and brought to the size asked. Called for every file shown,
// so it reads only the crossword and the drawing settings, and writes nothing but the PNG, into
// the output file itself.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_support.h"
#include "drawing/output/paintimage.h"
#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/messages.h"

namespace batch {

namespace {

constexpr int kExitNotWritten = 1;  // the PNG file could not be written
constexpr int kMinSide = 16;
constexpr int kMaxSide = 1024;
constexpr int kMaxClientHeight = 100000;

struct ThumbnailArgs {
    std::string in;
    std::string out;
    std::string size;
};

constexpr std::string ThumbnailArgs::*kWords[] = {&ThumbnailArgs::in, &ThumbnailArgs::out,
                                                  &ThumbnailArgs::size};
constexpr Syntax<ThumbnailArgs> kSyntax{
    .usage = "usage: Trelmo --thumbnail IN OUT.png SIZE (SIZE 16..1024 pixels)",
    .usageExit = kExitRefused,
    .options = {},
    .words = kWords,
    .required = 3,
    .dashedWords = true,
};

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (side < kMinSide || side > kMaxSide) return std::nullopt;
    return side;
}

long long largerSide(const output::ImageSize& size) { return std::max(size.width, size.height); }

// The smallest window whose picture is at least `side` pixels on its larger side, so that the
// picture is only ever made smaller (text painted at a smaller size reads worse than text
// scaled down a little).
int clientHeightFor(const render::CrosswordView& view, int side) {
    int low = 1, high = kMaxClientHeight;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (largerSide(output::paintedImageSize(view, middle)) >= side)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

}  // namespace

int runThumbnail(int argc, char** argv) {
    const std::optional<ThumbnailArgs> parsed = parseArguments(kSyntax, argc, argv);
    if (!parsed) return kSyntax.usageExit;
    const ThumbnailArgs& args = *parsed;
    const std::optional<int> side = parseSide(args.size);
    if (!side) {
        std::fprintf(stderr, "%s\n", kSyntax.usage);
        return kSyntax.usageExit;
    }
    std::optional<BatchView> loaded = loadBatchView(args.in);
    if (!loaded) return kExitRefused;
    auto& [settings, view] = *loaded;
    // The window's margin is fixed in pixels: in a small picture it would squash the grid.
    // File managers frame thumbnails themselves.
    view.margin = 0;

    const int clientHeight = clientHeightFor(view, *side);
    if (!output::imageSizeAllowed(output::paintedImageSize(view, clientHeight))) {
        platform::showMessage("The crossword is too large for a picture.", "Thumbnail",
                              platform::Icon::Exclamation);
        return kExitRefused;
    }
    const auto app = makeApplication();
    const QImage painted =
        output::paintToImage(view, settings, clientHeight, render::CursorMark::Hidden);
    if (painted.isNull()) {
        platform::showMessage("Not enough memory for the picture.", "Thumbnail",
                              platform::Icon::Exclamation);
        return kExitRefused;
    }
    const QImage image =
        std::max(painted.width(), painted.height()) == *side
            ? painted
            : painted.scaled(*side, *side, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    std::string reason;
    // Into OUT itself: a file manager makes OUT, holds it open and reads what we put into it
    // once we end, so a file renamed over the name would go unseen.
    if (!image.save(&buffer, "PNG") ||
        !platform::writeIntoFile(args.out, std::string_view(png.constData(), png.size()),
                                 &reason)) {
        platform::showMessage(platform::utf8ToCp1252(reason.empty() ? args.out : reason),
                              "Cannot write the picture", platform::Icon::Exclamation);
        return kExitNotWritten;
    }
    return kExitOk;
}

}  // namespace batch
