/*
 * Picks the batch command that the first argument names and runs it, by searching a fixed table of
 * names and functions in order. When no argument is given or no name matches, it returns nothing.
 */
#include "batch.h"

#include <string_view>

#include "batch_commands.h"

namespace batch {

namespace {

using Command = int (*)(int argc, char** argv);

struct BatchCommand {
    std::string_view name;
    Command run;
};

// Each command gets argv from its own name on.
constexpr BatchCommand kCommands[] = {
    {"--save", runSave},         {"--words", runWords},
    {"--arrows", runArrows},     {"--render", runRender},
    {"--web", runWeb},           {"--import-thesaurus", runImportThesaurus},
    {"--synonyms", runSynonyms}, {"--pattern", runPattern},
    {"--export", runExport},     {"--series", runSeries},
    {"--check", runCheck},       {"--fit", runFit},
    {"--print", runPrint},       {"--thumbnail", runThumbnail},
    {"--fill", runFill},         {"--import-wordlist", runImportWordList},
};

}  // namespace

// The command gets argc - 1 and argv + 1, so its argv[0] is its own name. For example, "Trelmo
// --fit a b" gives runFit argc 3 and argv {"--fit", "a", "b"}.
std::optional<int> runBatchCommand(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view name = argv[1];
    for (const BatchCommand& command : kCommands)
        if (command.name == name) return command.run(argc - 1, argv + 1);
    return std::nullopt;
}

}  // namespace batch
