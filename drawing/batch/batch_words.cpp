/*
 * Implements --words: it loads a crossword and prints every across run, then every down run. Each
 * run is one line holding the direction, number, column,row and the letters, converted from code
 * page 1252 to UTF-8. A file that fails to load gives kExitRefused, and so does a failed flush of
 * standard output.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "drawing/document/kztfile.h"
#include "platform/cp1252.h"

namespace batch {

namespace {

struct WordsArgs {
    std::string in;
};

constexpr std::string WordsArgs::*kWords[] = {&WordsArgs::in};
constexpr Syntax<WordsArgs> kSyntax{
    .usage = "usage: Trelmo --words IN",
    .usageExit = kExitUsage,
    .options = {},
    .words = kWords,
    .required = 1,
    .dashedWords = true,
};

// "across 0 3,1 HEST": the grid's 1252 letters in UTF-8, the terminal's encoding.
void printRuns(const char* direction, const std::vector<document::GridWord>& runs) {
    for (const document::GridWord& run : runs) {
        std::printf("%s %d %d,%d ", direction, run.number, run.column, run.row);
        const std::string letters = platform::cp1252ToUtf8(
            std::string_view(run.letters, strnlen(run.letters, sizeof run.letters)));
        std::fwrite(letters.data(), 1, letters.size(), stdout);
        std::fputc('\n', stdout);
    }
}

}  // namespace

int runWords(int argc, char** argv) {
    const auto args = parseArguments(kSyntax, argc, argv);
    if (!args) return kSyntax.usageExit;
    document::Crossword doc;
    if (document::Load(doc, args->in) != document::LoadResult::Loaded) return kExitRefused;
    // ListAcross and ListDown fill a buffer through a bare pointer, so the vectors must already
    // hold CountAcross and CountDown entries.
    std::vector<document::GridWord> across(doc.grid.CountAcross());
    std::vector<document::GridWord> down(doc.grid.CountDown());
    doc.grid.ListAcross(across.data());
    doc.grid.ListDown(down.data());
    printRuns("across", across);
    printRuns("down", down);
    // stdout is buffered, so a write error may only show up at this flush, and it turns the exit
    // into kExitRefused.
    return std::fflush(stdout) == 0 ? kExitOk : kExitRefused;
}

}  // namespace batch
