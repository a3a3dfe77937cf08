#pragma once
// One crossword's MDI child frame. It shows its crossword window's title (the document's path,
// or Document - N), marked while the crossword has unsaved changes, and closes only when the
// window agrees.
#include <QMdiSubWindow>
#include <string>

namespace shell {

class TTrelmoWindow;

class TTrelmoMDIChild : public QMdiSubWindow {
    Q_OBJECT
public:
    // Takes ownership of `window`.
    TTrelmoMDIChild(TTrelmoWindow* window, const std::string& title);

    TTrelmoWindow* crosswordWindow() const { return window_; }
    // The window's title as bytes (a local path, or "Document - N").
    const std::string& title() const;
    void setTitle(const std::string& title);
    // The title as its title bar shows it: with a '*' while the crossword has unsaved changes.
    QString shownTitle() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showTitle();
    void leaveMenuKeysToTheFrame();

    TTrelmoWindow* window_;
};

}  // namespace shell
