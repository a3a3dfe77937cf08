// The word-base commands; the base of the working directory unless one is named.
#include <cstdio>

#include "batch.h"
#include "batch_arguments.h"
#include "batch_commands.h"
#include "drawing/words/wordcommands.h"

namespace batch {

namespace {

struct WordBaseArgs {
    std::string word;  // the thesaurus file, or the word to look up
    std::string base;  // "" for the working directory's
};

constexpr std::string WordBaseArgs::*kWords[] = {&WordBaseArgs::word, &WordBaseArgs::base};
constexpr Syntax<WordBaseArgs> kImportSyntax{
    .usage = "usage: Trelmo --import-thesaurus FILE.dat [WORDBASE]",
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

}  // namespace

int runImportThesaurus(int argc, char** argv) {
    const auto args = parseArguments(kImportSyntax, argc, argv);
    if (!args) return kImportSyntax.usageExit;
    return words::importThesaurusCommand(args->word, args->base, stdout, stderr);
}

int runSynonyms(int argc, char** argv) {
    const auto args = parseArguments(kSynonymsSyntax, argc, argv);
    if (!args) return kSynonymsSyntax.usageExit;
    return words::synonymsCommand(args->word, args->base, stdout, stderr);
}

}  // namespace batch
