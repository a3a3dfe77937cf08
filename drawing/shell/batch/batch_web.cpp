#include <cstdio>

#include "batch.h"
#include "batch_commands.h"
#include "drawing/document/kztfile.h"
#include "drawing/output/webexport.h"
#include "drawing/output/webtexts.h"

namespace shell {

namespace {

constexpr int kExitNotCreated = 1;  // a file of the export could not be made or written

}  // namespace

int runWeb(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: Trelmo --web IN NAME\n");
        return kExitUsage;
    }
    document::Crossword doc;
    if (document::Load(doc, argv[1]) != document::LoadResult::Loaded) return kExitRefused;
    return output::WriteWebFiles(doc.grid, output::WebBaseName(argv[2])) ? kExitOk
                                                                         : kExitNotCreated;
}

}  // namespace shell
