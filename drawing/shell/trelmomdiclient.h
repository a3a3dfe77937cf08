#pragma once
// The MDI client: makes, opens and closes crossword windows, answers the commands that act on
// all of them (arrangement, View/Hide all solutions), keeps their undo stacks in one group
// that follows the active window, and receives the generator's hand-over.
#include <QMdiArea>
#include <QUndoGroup>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/shell/originstamp.h"

namespace shell {

class Dialogs;
class TTrelmoWindow;
class TTrelmoMDIChild;
class HandOverReceiver;
class Workspace;
struct HandOverNames;

class TTrelmoMDIClient : public QMdiArea {
    Q_OBJECT
public:
    // New windows paint with the workspace's settings and use its services; Open asks for the
    // file through `dialogs`. Neither is owned.
    TTrelmoMDIClient(Workspace& workspace, Dialogs& dialogs, QWidget* parent = nullptr);
    ~TTrelmoMDIClient() override;

    // Command New: a window "Document - N" with the default document.
    TTrelmoMDIChild* newCrossword();
    // A new window titled `path` (made absolute against the start folder and normal) holding
    // the loaded file (the default document when the load is refused); the path goes to the
    // top of the recent files. When the copy offer takes the open over, its window instead
    // (null while the offer waits for an answer).
    TTrelmoMDIChild* OpenCrossword(const std::string& path);
    // A window holding a recovered copy and unsaved, titled `title` (its original file, whose
    // state on disk when the copy's edits began `stamp` gives), or the next "Document - N" when
    // `untitled`; not put into the recent files. Null when the copy is refused.
    TTrelmoMDIChild* openRecovered(std::string_view bytes, const std::string& title, bool untitled,
                                   const std::optional<OriginStamp>& stamp = std::nullopt);
    // Asked first by OpenCrossword with the path it is about to open: may open a recovered copy
    // of that file instead. True when it took the open over; `opened` is then the copy's window,
    // or null when the file opens later. Empty: files open as they are.
    using CopyOffer = std::function<bool(const std::string& path, TTrelmoMDIChild*& opened)>;
    void setCopyOffer(CopyOffer offer) { copyOffer_ = std::move(offer); }
    void open();
    void closeActive();
    // Asks every window in turn; true when all closed.
    bool closeAll();
    void arrangeIcons();

    // The active crossword window, or nullptr.
    TTrelmoWindow* activeCrosswordWindow() const;
    std::vector<TTrelmoWindow*> crosswordWindows() const;

    // The general solution flag toggled, and every open window inverting its own.
    void toggleAllSolutions();
    // Repaints the active crossword window (after a change of the drawing settings) and the
    // client area.
    void repaintActiveAndFrame();

    // The undo stacks of the open windows; the active one is the active window's.
    QUndoGroup& undoGroup() { return undoGroup_; }

    // The generator's message: 1 opens the crossword named in the hand-over block (queued:
    // the path is read at once, the file opens after the answer), 2 brings the main window
    // to the front, anything else does nothing. Returns 0.
    int handOverMessage(int wParam);
    // Listens for the hand-over under the given names.
    void startHandOver(const HandOverNames& names);

private:
    TTrelmoMDIChild* addChild(TTrelmoWindow* window, const std::string& title);
    // A new window that is not maximised covers most of the client area, cascaded below the
    // title bars of the ones before it, as desktop MDI programs place them.
    void placeCascaded(TTrelmoMDIChild* child);

    // A window with the default document and the workspace's services.
    TTrelmoWindow* makeWindow();
    // "Document - N" with the next N.
    std::string nextDocumentTitle();

    Workspace& workspace_;
    Dialogs& dialogs_;
    QUndoGroup undoGroup_;
    int newCount_ = 0;  // N of "Document - N"
    std::unique_ptr<HandOverReceiver> handOver_;
    CopyOffer copyOffer_;
};

}  // namespace shell
