// Build tool: import_thesaurus BASE [THESAURUS]: makes the word base BASE afresh and fills it
// from the thesaurus file when one is given (an empty base otherwise).
#include <cstdio>
#include <filesystem>

#include "drawing/words/lexnode.h"
#include "drawing/words/patternstore.h"
#include "drawing/words/wordcommands.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: import_thesaurus BASE [THESAURUS]\n");
        return 1;
    }
    std::error_code ignored;
    std::filesystem::remove(argv[1], ignored);
    if (argc == 2) {
        if (!open_base_file(argv[1], 1)) {
            std::fprintf(stderr, "import_thesaurus: %s\n", Base_Error());
            return 2;
        }
        luk_base();
        std::string error;
        if (!words::storePatternIndex(argv[1], error)) {
            std::fprintf(stderr, "import_thesaurus: %s\n", error.c_str());
            return 2;
        }
        return 0;
    }
    return words::importThesaurusCommand(argv[2], argv[1], stdout, stderr);
}
