// The word-base commands; the base of the working directory unless one is named.
#include <cstdio>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "batch_imageoptions.h"
#include "drawing/words/patternsearch.h"
#include "drawing/words/wordcommands.h"

namespace batch {

namespace {

// All three one-word commands share this struct. The first word fills `word` and an optional
// second word fills `base`, so one kWords table serves every syntax.
struct WordBaseArgs {
    std::string word;  // the thesaurus file, or the word to look up
    std::string base;  // "" for the working directory's
};

constexpr std::string WordBaseArgs::*kWords[] = {&WordBaseArgs::word, &WordBaseArgs::base};
// kImportSyntax, kWordListSyntax and kSynonymsSyntax differ only in their usage text. With
// required = 1, WORDBASE may be left out, and base then stays "".
constexpr Syntax<WordBaseArgs> kImportSyntax{
    .usage = "usage: Trelmo --import-thesaurus FILE.dat [WORDBASE]",
    .usageExit = kExitUsage,
    .options = {},
    .words = kWords,
    .required = 1,
    .dashedWords = true,
};
constexpr Syntax<WordBaseArgs> kWordListSyntax{
    .usage = "usage: Trelmo --import-wordlist FILE [WORDBASE]",
    .usageExit = kExitUsage,
    .options = {},
    .words = kWords,
    .required = 1,
    .dashedWords = true,
};
constexpr Syntax<WordBaseArgs> kSynonymsSyntax{
    .usage = "usage: Trelmo --synonyms WORD [WORDBASE]",
    .usageExit = kExitUsage,
    .options = {},
    .words = kWords,
    .required = 1,
    .dashedWords = true,
};

// These are the arguments of --pattern. max and order keep these defaults unless --max or --order
// names others.
struct PatternArgs {
    std::string pattern;
    std::string base;  // "" for the working directory's
    std::size_t max = words::kPatternListMax;
    words::PatternIndex::Order order = words::PatternIndex::Order::Score;
};

// parseInt enforces the range 1..1000000. When it fails, this option fails and parseArguments
// refuses the whole command line, so the tests' --max 0 ends in exit 2.
bool setMax(PatternArgs& args, const char* text) {
    std::optional<int> value;
    if (!parseInt("--max", text, 1, 1000000, value)) return false;
    args.max = static_cast<std::size_t>(*value);
    return true;
}

constexpr std::string PatternArgs::*kPatternWords[] = {&PatternArgs::pattern, &PatternArgs::base};
// Only the exact texts base and score are taken. Anything else is reported on stderr, and the
// command line is refused.
bool setOrder(PatternArgs& args, const char* text) {
    const std::string_view order = text;
    if (order != "base" && order != "score") {
        std::fprintf(stderr, "--order: \"%s\" is neither base nor score\n", text);
        return false;
    }
    args.order =
        order == "base" ? words::PatternIndex::Order::Base : words::PatternIndex::Order::Score;
    return true;
}

// Both options take the following argument as their value, whatever it looks like. Because
// dashedWords is false, any other dashed argument is refused rather than taken as PATTERN or
// WORDBASE.
constexpr Option<PatternArgs> kPatternOptions[] = {{"--max", Value::Follows, setMax},
                                                   {"--order", Value::Follows, setOrder}};
// Exit 1 means "no word matches", so a command line that does not fit is an error (2).
constexpr Syntax<PatternArgs> kPatternSyntax{
    .usage = "usage: Trelmo --pattern PATTERN [WORDBASE] [--max N] [--order base|score]",
    .usageExit = kExitRefused,
    .options = kPatternOptions,
    .words = kPatternWords,
    .required = 1,
    .dashedWords = false,
};

}  // namespace

// Each run function only parses its arguments and passes them on. The word commands write results
// to stdout and complaints to stderr, and they return the exit code themselves.
int runImportThesaurus(int argc, char** argv) {
    const auto args = parseArguments(kImportSyntax, argc, argv);
    if (!args) return kImportSyntax.usageExit;
    return words::importThesaurusCommand(args->word, args->base, stdout, stderr);
}

int runImportWordList(int argc, char** argv) {
    const auto args = parseArguments(kWordListSyntax, argc, argv);
    if (!args) return kWordListSyntax.usageExit;
    return words::importWordListCommand(args->word, args->base, stdout, stderr);
}

int runSynonyms(int argc, char** argv) {
    const auto args = parseArguments(kSynonymsSyntax, argc, argv);
    if (!args) return kSynonymsSyntax.usageExit;
    return words::synonymsCommand(args->word, args->base, stdout, stderr);
}

int runPattern(int argc, char** argv) {
    const auto args = parseArguments(kPatternSyntax, argc, argv);
    if (!args) return kPatternSyntax.usageExit;
    // The exit code is patternCommand's own. The tests expect 0 when any word matches, 1 when none
    // does, and 2 on a refused pattern, base or option.
    return words::patternCommand(args->pattern, args->base, args->max, args->order, stdout, stderr);
}

}  // namespace batch
