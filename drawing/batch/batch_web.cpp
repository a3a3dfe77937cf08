/*
 * Runs --web: loads a crossword and hands only its grid to the web export, under a base name made
 * from NAME. A misfit command line gives the usage exit, a file that does not load gives
 * kExitRefused, an export file that cannot be made or written gives 1, and success gives kExitOk.
 */
#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "drawing/document/kztfile.h"
#include "drawing/output/webexport.h"
#include "drawing/output/webtexts.h"

namespace batch {

namespace {

constexpr int kExitNotCreated = 1;  // a file of the export could not be made or written

struct WebArgs {
    std::string in, name;
};

constexpr std::string WebArgs::*kWords[] = {&WebArgs::in, &WebArgs::name};
// With no options defined, dashedWords lets IN or NAME start with a dash and still count as a
// word.
constexpr Syntax<WebArgs> kSyntax{
    .usage = "usage: Trelmo --web IN NAME",
    .usageExit = kExitUsage,
    .options = {},
    .words = kWords,
    .required = 2,
    .dashedWords = true,
};

}  // namespace

int runWeb(int argc, char** argv) {
    const auto args = parseArguments(kSyntax, argc, argv);
    if (!args) return kSyntax.usageExit;
    document::Crossword doc;
    if (document::Load(doc, args->in) != document::LoadResult::Loaded) return kExitRefused;
    // NAME goes through webBaseName first, so the tests' site/web.kzt gives site/web.led and
    // site/web.los.
    return output::writeWebFiles(doc.grid, output::webBaseName(args->name)) ? kExitOk
                                                                            : kExitNotCreated;
}

}  // namespace batch
