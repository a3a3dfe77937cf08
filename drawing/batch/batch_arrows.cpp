// --arrows: per clue square, the arrows the grid implies and those its text has.
#include <cstdio>
#include <string>
#include <vector>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "drawing/document/kztfile.h"
#include "drawing/render/gridarrows.h"

namespace batch {

namespace {

// 1 means that some arrows are missing, so a refusal of any kind is 2.
constexpr int kExitSomeMissing = 1;

struct ArrowsArgs {
    std::string in;
};

constexpr std::string ArrowsArgs::*kWords[] = {&ArrowsArgs::in};
constexpr Syntax<ArrowsArgs> kSyntax{
    .usage = "usage: Trelmo --arrows IN",
    .usageExit = kExitRefused,
    .options = {},
    .words = kWords,
    .required = 1,
    .dashedWords = true,
};

// "right and down", or "none".
std::string namesOf(const std::vector<render::ArrowKind>& arrows) {
    return arrows.empty() ? "none" : render::arrowNames(arrows);
}

}  // namespace

int runArrows(int argc, char** argv) {
    const auto args = parseArguments(kSyntax, argc, argv);
    if (!args) return kSyntax.usageExit;
    document::Crossword doc;
    if (document::Load(doc, args->in) != document::LoadResult::Loaded) return kExitRefused;
    bool missing = false;
    for (const render::ClueSquareArrows& square : render::arrowsOfClueSquares(doc.grid)) {
        std::printf("%d,%d: needs %s, has %s\n", square.column, square.row,
                    namesOf(square.needed).c_str(), namesOf(square.has).c_str());
        missing = missing || !square.missing().empty();
    }
    if (std::fflush(stdout) != 0) return kExitRefused;
    return missing ? kExitSomeMissing : kExitOk;
}

}  // namespace batch
