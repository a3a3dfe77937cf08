// The word-base commands; the base of the working directory unless one is named.
#include <cstdio>

#include "batch.h"
#include "batch_commands.h"
#include "drawing/words/wordcommands.h"

namespace shell {

int runImportThesaurus(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: Trelmo --import-thesaurus FILE.dat [WORDBASE]\n");
        return kExitUsage;
    }
    return words::importThesaurusCommand(argv[1], argc == 3 ? argv[2] : "", stdout, stderr);
}

int runSynonyms(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: Trelmo --synonyms WORD [WORDBASE]\n");
        return kExitUsage;
    }
    return words::synonymsCommand(argv[1], argc == 3 ? argv[2] : "", stdout, stderr);
}

}  // namespace shell
