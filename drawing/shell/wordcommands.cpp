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

void wordDatabase(const CommandContext& c) {
    if (c.workspace.wordBase) words::openWordDialog(*c.workspace.wordBase, &c.frame);
}

void wordInformation(const CommandContext& c) {
    if (c.workspace.wordBase) c.workspace.wordBase->showInformation();
}

void wordsInCrossword(const CommandContext& c) {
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

void defineFilenames(const CommandContext& c) {
    words::defineCollectFileNames(c.workspace.collectFileNames, c.workspace.startDir, &c.frame);
}

}  // namespace shell
