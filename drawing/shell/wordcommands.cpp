/*
 * The word-base menu commands, each working from a CommandContext's workspace, main frame and
 * active window. "Word database" and "Information" do nothing when no word base is open, while
 * "Import word list" says so in a message instead. The import first reads the list file, then
 * loads it into the default word-base path under the start folder while a progress box shows the
 * percentage, and finally reports the summary or the error. "Words in this crossword" hands the
 * active window's grid to the word review, which receives a callback that opens the lookup dialog
 * and reports whether it was accepted.
 */
#include "drawing/shell/wordcommands.h"

#include <QApplication>
#include <QProgressDialog>
#include <string>

#include "drawing/shell/dialogs.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "drawing/words/basedialog.h"
#include "drawing/words/opslagsdia.h"
#include "drawing/words/reviewcommand.h"
#include "drawing/words/slettedia.h"
#include "drawing/words/symbase.h"
#include "drawing/words/wordbasefile.h"
#include "drawing/words/wordlistfile.h"
#include "drawing/words/wordlistimport.h"
#include "platform/cp1252.h"
#include "platform/messages.h"

namespace shell {

void wordDatabase(const CommandContext& c) {
    if (c.workspace.wordBase) words::openWordDialog(*c.workspace.wordBase, &c.frame);
}

void wordInformation(const CommandContext& c) {
    if (c.workspace.wordBase) c.workspace.wordBase->showInformation();
}

void importWordList(const CommandContext& c) {
    constexpr const char* kCaption = "Import word list";
    // The list goes into the base the program has open; without one there is nowhere to put it.
    if (!c.workspace.wordBase) {
        platform::showMessage("No word base is open", kCaption, platform::Icon::Exclamation);
        return;
    }
    const auto name =
        c.dialogs.openFileName("Word lists (*.txt)|*.txt|All files (*.*)|*.*|", "txt");
    if (!name) return;
    std::string error;
    const auto list = words::readWordListFile(*name, error);
    if (!list) {
        // The reader's error text is UTF-8, while the message box takes cp1252.
        platform::showMessage(platform::utf8ToCp1252(error), kCaption, platform::Icon::Exclamation);
        return;
    }
    // A null cancel text gives the box no Cancel button, and the range 0 to 100 matches the
    // percentages the import reports.
    QProgressDialog box(QString("Importing %1").arg(QString::fromStdString(*name)), QString(), 0,
                        100, &c.frame);
    box.setWindowTitle(kCaption);
    box.setWindowModality(Qt::WindowModal);
    // A short import finishes before the box would appear, so it never shows.
    box.setMinimumDuration(400);
    words::WordListSummary summary;
    const bool ok =
        words::importWordList(*list, words::defaultWordBasePath(c.workspace.startDir), summary,
                              error, [&box](int percent) {
                                  box.setValue(percent);
                                  // Lets the box repaint while the import runs, without letting
                                  // clicks or keys reach any window before it ends.
                                  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                              });
    // Hides the box before the result message, so the two are never shown together.
    box.reset();
    if (!ok) {
        // A failure in the base itself is reported under the base's caption rather than the
        // import's.
        platform::showMessage(platform::utf8ToCp1252(error), "Word database",
                              platform::Icon::Exclamation);
        return;
    }
    platform::showMessage(words::importSummaryText(summary), kCaption, platform::Icon::Information);
}

void wordsInCrossword(const CommandContext& c) {
    // With no active crossword window there is no grid to review.
    if (!c.window) return;
    Workspace& ws = c.workspace;
    // The frame is captured as a pointer by value, and the workspace by reference, for the dialog
    // that each review step opens.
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
