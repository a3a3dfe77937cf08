// --series: a series of crossword files to numbered image files, as "Serie(s) of images" writes
// them, without the dialogs; a progress line per file on standard error.
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_imageoptions.h"
#include "batch_support.h"
#include "drawing/document/kztfile.h"
#include "drawing/output/outputformat.h"
#include "drawing/output/seriesrun.h"
#include "drawing/output/tiffdiamodel.h"
#include "drawing/output/writecrosswordimage.h"
#include "drawing/render/crosswordview.h"
#include "platform/messages.h"

namespace batch {

namespace {

constexpr int kExitSomeFailed = 1;  // some files could not be loaded or written

// The request the dialog would fill, and the image options.
struct SeriesArgs : output::SeriesRequest {
    ImageOptions image;
};

// The dialog's fields take up to 3 digits.
bool setBound(const char* option, int& bound, const char* text) {
    std::optional<int> number;
    if (!parseInt(option, text, 0, 999, number)) return false;
    bound = *number;
    return true;
}

constexpr auto kOptions =
    join(kImageOptions<SeriesArgs>,
         std::array<Option<SeriesArgs>, 2>{{
             {"--from", Value::Follows,
              [](SeriesArgs& a, const char* t) { return setBound("--from", a.from, t); }},
             {"--to", Value::Follows,
              [](SeriesArgs& a, const char* t) { return setBound("--to", a.to, t); }},
         }});
constexpr std::string SeriesArgs::*kWords[] = {&SeriesArgs::inputPattern,
                                               &SeriesArgs::outputPattern};
constexpr Syntax<SeriesArgs> kSyntax{
    .usage =
        "usage: Trelmo --series INPATTERN OUTPATTERN [--from N] [--to N] [--width N] "
        "[--height N] [--dpi N] [--colour] [--zoom P] [--background RRGGBB]",
    .usageExit = kExitRefused,
    .options = kOptions,
    .words = kWords,
    .required = 2,
    .dashedWords = false,
};

}  // namespace

int runSeries(int argc, char** argv) {
    const std::optional<SeriesArgs> parsed = parseArguments(kSyntax, argc, argv);
    if (!parsed) return kSyntax.usageExit;
    const SeriesArgs& args = *parsed;
    const std::optional<output::OutputFormat> format =
        output::formatOfFileName(args.outputPattern, output::kOfferSeries);
    if (args.outputPattern.size() >= 3 && !format) {
        platform::showMessage(
            "The file name must end in " + output::suffixList(output::kOfferSeries),
            args.outputPattern, platform::Icon::Exclamation);
        return kExitRefused;
    }
    auto [settings, view] = newBatchView();
    if (args.image.zoom) view.zoom = output::zoomAfterOk(*args.image.zoom, view.zoom);
    const auto app = makeApplication();

    output::ExportSettings exportSettings;
    output::ImageExportOptions options;
    options.useClipboard = false;
    output::SeriesSteps steps;
    steps.progress = [](int index, int count, const std::string& path) {
        std::fprintf(stderr, "file %d of %d: %s\n", index, count, path.c_str());
        return true;
    };
    steps.load = [&](const std::string& path) {
        return document::Load(view.doc, path) == document::LoadResult::Loaded;
    };
    // The first crossword loaded sets the proportions, as the export dialog would propose.
    steps.askImageSettings = [&] {
        exportSettings =
            imageSettingsFor(args.image, view, format.value_or(output::OutputFormat::Tiff));
        return true;
    };
    // Every core makes images: each gets a copy of the crossword just loaded and of the
    // settings, so the next file may load meanwhile.
    steps.imageJob = [&](const std::string& name) -> std::function<bool()> {
        return [view = view, &settings, exportSettings, options, name] {
            return output::WriteCrosswordImage(view, kBatchClientHeight, settings, exportSettings,
                                               name, options) == output::WriteResult::Written;
        };
    };
    const output::SeriesResult result = output::runSeries(args, steps);
    if (result.outcome != output::SeriesOutcome::Finished) return kExitRefused;
    if (result.found == 0)
        std::fprintf(stderr, "no file matches %s\n", args.inputPattern.c_str());
    else if (result.matching == 0)
        std::fprintf(stderr, "%d file(s) match %s, none numbered %d to %d\n", result.found,
                     args.inputPattern.c_str(), args.from, args.to);
    return result.failed > 0 ? kExitSomeFailed : kExitOk;
}

}  // namespace batch
