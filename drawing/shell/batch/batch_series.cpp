// --series: a series of crossword files to numbered image files, as "Serie(s) of images" writes
// them, without the dialogs; a progress line per file on standard error.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "batch.h"
#include "batch_commands.h"
#include "batch_imageoptions.h"
#include "batch_support.h"
#include "drawing/document/kztfile.h"
#include "drawing/output/seriesrun.h"
#include "drawing/output/tiffdiamodel.h"
#include "drawing/output/writecrosswordimage.h"
#include "drawing/render/crosswordview.h"
#include "platform/messages.h"

namespace shell {

namespace {

constexpr int kExitSomeFailed = 1;  // some files could not be loaded or written

// The parsed command line: the two patterns and the number range for RunSeries, and the image
// options TakeImageOption fills.
struct SeriesArgs {
    output::SeriesRequest request;
    ImageOptions image;
};

// Image options are tried first, so any flag TakeImageOption accepts is taken before the series'
// own. Returns false on a bad option, a missing or out-of-range number, a third plain word or an
// unknown flag; true only when both patterns were given. For example "IN OUT --from 3" succeeds
// and "IN" alone fails.
bool ParseArgs(int argc, char** argv, SeriesArgs& args) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const OptionTaken taken = TakeImageOption(argc, argv, i, args.image);
        if (taken == OptionTaken::Bad) return false;
        if (taken == OptionTaken::Taken) continue;
        const std::string_view arg = argv[i];
        std::optional<int> number;
        // The value is the next word, consumed by ++i so the loop skips it; a --from or --to last
        // on the line fails.
        if (arg == "--from" || arg == "--to") {
            // The dialog's fields take up to 3 digits.
            if (i + 1 >= argc || !ParseInt(argv[++i], 0, 999, number)) return false;
            (arg == "--from" ? args.request.from : args.request.to) = *number;
        } else if (positional < 2 && !arg.starts_with("--")) {
            (positional++ == 0 ? args.request.inputPattern : args.request.outputPattern) = arg;
        } else {
            return false;
        }
    }
    return positional == 2;
}

}  // namespace

// Parses the arguments, checks the output extension, prepares one view that every loaded file is
// read into, then lets RunSeries drive the steps below. It exits kExitRefused on bad arguments, a
// bad extension or a series that does not finish, kExitSomeFailed when any file failed, and
// kExitOk otherwise.
int runSeries(int argc, char** argv) {
    SeriesArgs args;
    if (!ParseArgs(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: Trelmo --series INPATTERN OUTPATTERN [--from N] [--to N] "
                     "[--width N] [--height N] [--dpi N] [--colour] [--zoom P] "
                     "[--background RRGGBB]\n");
        return kExitRefused;
    }
    const std::optional<OutKind> kind = KindOf(args.request.outputPattern);
    // Names shorter than 3 characters skip this check; longer ones must be TIFF or BMP, or a
    // message is shown and the run refused.
    if (args.request.outputPattern.size() >= 3 && kind != OutKind::Tiff && kind != OutKind::Bmp) {
        platform::showMessage("The file name must end in .tif, .tiff or .bmp",
                              args.request.outputPattern, platform::Icon::Exclamation);
        return kExitRefused;
    }
    // The view is built once and each load replaces view.doc, so the zoom and settings carry over
    // from file to file.
    const render::DrawSettings settings = LoadSettings();
    render::CrosswordView view = render::NewCrosswordView(settings);
    if (args.image.zoom) view.zoom = output::ZoomAfterOk(*args.image.zoom, view.zoom);
    // Kept alive to the end of the run because painting needs the application; it is null when the
    // caller already runs one.
    const auto app = MakeApplication();

    output::ExportSettings exportSettings;
    output::ImageExportOptions options;
    options.useClipboard = false;
    output::SeriesSteps steps;
    // One line per file on standard error, e.g. "file 2 of 5: NAME".
    steps.progress = [](int index, int count, const std::string& path) {
        std::fprintf(stderr, "file %d of %d: %s\n", index, count, path.c_str());
        return true;
    };
    steps.load = [&](const std::string& path) {
        return document::Load(view.doc, path) == document::LoadResult::Loaded;
    };
    // The first crossword loaded sets the proportions, as the export dialog would propose.
    steps.askImageSettings = [&] {
        // kind is empty only for names short enough to skip the extension check, and those are
        // treated as TIFF.
        exportSettings = ImageSettingsFor(args.image, view, kind.value_or(OutKind::Tiff));
        return true;
    };
    steps.writeImage = [&](const std::string& name) {
        return output::WriteCrosswordImage(view, kBatchClientHeight, settings, exportSettings, name,
                                           options) == output::WriteResult::Written;
    };
    const output::SeriesResult result = output::RunSeries(args.request, steps);
    // Any outcome but Finished refuses the whole run, whatever was written before.
    if (result.outcome != output::SeriesOutcome::Finished) return kExitRefused;
    // No matching file is reported but still exits kExitOk, since no file failed.
    if (result.matching == 0)
        std::fprintf(stderr, "no file matches %s\n", args.request.inputPattern.c_str());
    return result.failed > 0 ? kExitSomeFailed : kExitOk;
}

}  // namespace shell
