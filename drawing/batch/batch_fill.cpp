// --fill: the grid's free squares filled with words of the word base, as "Fill grid" fills them.
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_imageoptions.h"
#include "drawing/document/kztfile.h"
#include "drawing/words/fillproblem.h"
#include "drawing/words/fillsolver.h"
#include "drawing/words/patternstore.h"
#include "drawing/words/wordbasefile.h"
#include "drawing/words/wordlistfile.h"
#include "platform/messages.h"

namespace batch {

namespace {

// Exit 1 says only that no fill was found, so every refusal is 2.
constexpr int kExitNoFill = 1;
// This is the time limit passed to the solver when --seconds is not given.
constexpr int kDefaultSeconds = 30;
constexpr const char* kCaption = "Fill grid";

// The review's collect list 1 under its usual name: the words collected for deletion.
constexpr const char* kDeleteList = "delete.txt";

// The parsed command line. The optionals stay empty unless their option is given, which leaves the
// matching FillOptions defaults in place.
struct FillArgs {
    std::string in, out;
    std::string base;  // "" for the working directory's
    std::optional<int> seconds, seed, minScore;
    bool names = false, abbreviations = false;
    std::vector<std::string> exclude;
};

// Each handler returns false to refuse its value. Each --exclude adds one more file to read.
constexpr Option<FillArgs> kOptions[] = {
    {"--seconds", Value::Follows,
     [](FillArgs& a, const char* text) {
         return parseInt("--seconds", text, 1, 86400, a.seconds);
     }},
    {"--seed", Value::Follows,
     [](FillArgs& a, const char* text) { return parseInt("--seed", text, 0, 2147483647, a.seed); }},
    {"--min-score", Value::Follows,
     [](FillArgs& a, const char* text) {
         // The upper bound follows the word base's own highest score, so it cannot go past it.
         return parseInt("--min-score", text, 0, words::WordMerit::kMaxScore, a.minScore);
     }},
    {"--names", Value::None,
     [](FillArgs& a, const char*) {
         a.names = true;
         return true;
     }},
    {"--abbreviations", Value::None,
     [](FillArgs& a, const char*) {
         a.abbreviations = true;
         return true;
     }},
    {"--exclude", Value::Follows,
     [](FillArgs& a, const char* text) {
         a.exclude.emplace_back(text);
         return true;
     }},
};
// Free words fill these fields in order. Only two are required, so base stays empty when WORDBASE
// is left out.
constexpr std::string FillArgs::*kWords[] = {&FillArgs::in, &FillArgs::out, &FillArgs::base};
constexpr Syntax<FillArgs> kSyntax{
    .usage =
        "usage: Trelmo --fill IN OUT [WORDBASE] [--seconds N] [--seed N] [--min-score N]"
        " [--names] [--abbreviations] [--exclude FILE]...",
    .usageExit = kExitRefused,
    .options = kOptions,
    .words = kWords,
    .required = 2,
    .dashedWords = false,
};

// "Filling: 23 of 41 words (at most 35), 4 new starts, 1.2 s", over itself on a terminal.
void showProgress(const words::FillProgress& p) {
    // The carriage return and trailing spaces make each report overwrite the last one, even when
    // it is shorter.
    std::fprintf(stderr, "\rFilling: %d of %d words (at most %d), %d new starts, %.1f s   ",
                 p.filledRuns, p.runs, p.mostFilled, p.restarts, p.seconds);
    std::fflush(stderr);
}

}  // namespace

// The steps run in order: arguments, crossword, fill problem, word base, options, exclusions,
// fill, save. Every failure before the fill returns kExitRefused and writes nothing.
int runFill(int argc, char** argv) {
    const auto args = parseArguments(kSyntax, argc, argv);
    if (!args) return kSyntax.usageExit;
    document::Crossword doc;
    if (document::Load(doc, args->in) != document::LoadResult::Loaded) return kExitRefused;
    std::string error;
    const auto problem = words::FillProblem::read(doc.grid, error);
    if (!problem) {
        platform::showMessage(error, kCaption, platform::Icon::Exclamation);
        return kExitRefused;
    }
    // An empty base selects the default word base path.
    const std::string base = args->base.empty() ? words::defaultWordBasePath("") : args->base;
    const auto index = words::loadPatternIndex(base, error);
    if (!index) {
        platform::showMessage(error, "Word database", platform::Icon::Exclamation);
        return kExitRefused;
    }

    words::FillOptions options;
    if (args->minScore) options.minScore = *args->minScore;
    options.properNames = args->names;
    options.abbreviations = args->abbreviations;
    // The words collected for deletion never come back, nor those of the exclusion files.
    bool excludedRead = words::addExcludedWords(kDeleteList, true, options.excluded, error);
    // Because of the short-circuit, no more files are read after the first one that fails, so
    // error keeps that first failure's text.
    for (const std::string& file : args->exclude)
        excludedRead =
            excludedRead && words::addExcludedWords(file, false, options.excluded, error);
    if (!excludedRead) {
        platform::showMessage(error, kCaption, platform::Icon::Exclamation);
        return kExitRefused;
    }
    options.seconds = args->seconds.value_or(kDefaultSeconds);
    // The seed was limited to non-negative values, so this widening cast keeps its value.
    if (args->seed) options.seed = static_cast<std::uint64_t>(*args->seed);
    // Progress is shown only on a terminal, so that redirected output does not fill up with
    // carriage-return lines.
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    if (terminal) {
        options.progress = showProgress;
        options.progressSeconds = 0.25;
    }
    const words::FillResult result = words::fillGrid(*problem, *index, options);
    // This ends the overwritten progress line, so that later messages start on a line of their
    // own.
    if (terminal) std::fputc('\n', stderr);
    // Every outcome other than Filled exits with kExitNoFill and leaves OUT unwritten. The limit
    // in seconds is passed so that the message can state it.
    if (result.outcome != words::FillOutcome::Filled) {
        platform::showMessage(words::fillFailureText(result, options.seconds), kCaption,
                              platform::Icon::Information);
        return kExitNoFill;
    }
    // The letters reach the grid only after a successful fill.
    problem->writeInto(doc.grid, result.letters);
    // Lone free squares are only reported: the grid is still saved, and the exit code depends only
    // on the save.
    if (problem->loneFreeSquares() > 0)
        platform::showMessage(words::loneSquaresText(problem->loneFreeSquares()), kCaption,
                              platform::Icon::Information);
    return document::Save(doc, args->out) == document::SaveResult::Saved ? kExitOk : kExitRefused;
}

}  // namespace batch
