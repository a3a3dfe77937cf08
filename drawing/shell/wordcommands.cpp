#include "drawing/shell/wordcommands.h"

#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "drawing/words/basedialog.h"
#include "drawing/words/opslagsdia.h"
#include "drawing/words/reviewcommand.h"
#include "drawing/words/slettedia.h"
#include "drawing/words/symbase.h"

namespace shell {

void WordDatabase(const CommandContext& c) {
    if (c.workspace.wordBase) words::openWordDialog(*c.workspace.wordBase, &c.frame);
}

void WordInformation(const CommandContext& c) {
    if (c.workspace.wordBase) c.workspace.wordBase->showInformation();
}

void WordsInCrossword(const CommandContext& c) {
    if (!c.window) return;
    Workspace& ws = c.workspace;
    TTrelmoFrame* frame = &c.frame;
    words::runWordReview(c.window->view.doc.grid, ws.wordBase, ws.collectFileNames,
                         [&ws, frame](words::WordReview& review) {
                             words::opslagsdia dialog(review, ws.wordBase, ws.collectFileNames,
                                                      ws.startDir, frame);
                             return dialog.exec() == QDialog::Accepted;
                         });
}

void DefineFilenames(const CommandContext& c) {
    words::defineCollectFileNames(c.workspace.collectFileNames, c.workspace.startDir, &c.frame);
}

}  // namespace shell
