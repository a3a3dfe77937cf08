/*
 * Loads IN and saves it as OUT with no changes in between, and takes no options.
 */
#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "drawing/document/kztfile.h"

namespace batch {

namespace {

struct SaveArgs {
    std::string in, out;
};

constexpr std::string SaveArgs::*kWords[] = {&SaveArgs::in, &SaveArgs::out};
constexpr Syntax<SaveArgs> kSyntax{
    .usage = "usage: Trelmo --save IN OUT",
    .usageExit = kExitUsage,
    .options = {},
    .words = kWords,
    .required = 2,
    .dashedWords = true,
};

}  // namespace

int runSave(int argc, char** argv) {
    const auto args = parseArguments(kSyntax, argc, argv);
    if (!args) return kSyntax.usageExit;
    document::Crossword doc;
    // When the load is refused nothing is written, and the exit code is the same one a failed save
    // gives.
    if (document::Load(doc, args->in) != document::LoadResult::Loaded) return kExitRefused;
    return document::Save(doc, args->out) == document::SaveResult::Saved ? kExitOk : kExitRefused;
}

}  // namespace batch
