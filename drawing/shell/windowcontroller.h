#pragma once
// What a crossword window decides, free of widgets: saving under its title or a new name,
// the web applet's files, the close prompt, and the zoom and squeeze prompts with the
// scroll range a new zoom gives. The window wires it to its undo stack, scroll bars and frame.
#include <functional>
#include <optional>
#include <string>

#include "drawing/render/crosswordview.h"
#include "drawing/shell/dialogs.h"
#include "drawing/shell/originstamp.h"

namespace shell {

// Scroll-bar ranges in scroll units.
struct ScrollRange {
    int horizontal = 0;
    int vertical = 0;
};

// Whether a grid of `columns` x `rows` lies in the drawable range at this zoom and squeeze in
// a drawing area `clientHeight` pixels high; if not, says so in a message under `caption`.
bool drawableOrSay(int clientHeight, double zoom, double squeeze, int columns, int rows, int margin,
                   const char* caption);

// The scroll range a zoom gives for a drawing area `clientHeight` pixels high.
ScrollRange zoomScrollRange(const render::CrosswordView& view, int clientHeight);

class WindowController {
public:
    // `saved` runs after every successful save (the window marks its undo stack clean);
    // `titleChanged` after the title took a new name.
    struct Events {
        std::function<void()> saved;
        std::function<void()> titleChanged;
    };
    // `view` and the dialogs must outlive the controller.
    WindowController(render::CrosswordView& view, Prompter& prompter, FileChooser& files,
                     Events events);

    // The document's path, or "Document - N" for a new one; empty before the window is shown.
    const std::string& title() const { return title_; }
    void setTitle(const std::string& title);

    // A document recovered from a copy: `stamp` is its original as the copy's edits found it.
    // Until the document is saved, Save asks before writing over an original changed since
    // (Yes overwrites, No goes to Save as, Cancel saves nothing).
    void setRecoveredOrigin(std::optional<OriginStamp> stamp) { recoveredOrigin_ = stamp; }
    const std::optional<OriginStamp>& recoveredOrigin() const { return recoveredOrigin_; }

    // Save to the title's path, or Save as when the document has none. True when written.
    bool Save();
    // Asks for a name and saves there; false on Cancel or when the save failed.
    bool saveAs();
    // Asks for a name and writes the web applet's files there; the name without its extension
    // stays in the document's file data.
    void saveToWeb();
    // The close prompt for a changed document; true when the window may close.
    bool CanClose();

    // The zoom prompt; a drawable value becomes the view's zoom and gives the new scroll range.
    std::optional<ScrollRange> Zoom(int clientHeight);
    // The squeeze prompt; true when a drawable value became the view's squeeze.
    bool squeeze(int clientHeight);

private:
    bool drawableAt(int clientHeight, double zoom, double squeeze, const char* caption) const;
    void markSaved();

    render::CrosswordView& view_;
    Prompter& prompter_;
    FileChooser& files_;
    Events events_;
    std::string title_;
    std::optional<OriginStamp> recoveredOrigin_;
};

}  // namespace shell
