#pragma once
// The main frame: menu bar, toolbar and status bar around the MDI client. Every command of
// menu, toolbar and keys comes through dispatch(), which hands it to the command router.
#include <QMainWindow>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QUrl;

namespace render {
struct DrawSettings;
}

namespace shell {

class CommandRouter;
class RecentFiles;
class TTrelmoMDIClient;

class TTrelmoFrame : public QMainWindow {
    Q_OBJECT
public:
    // Takes ownership of `client`. The Format menu's check follows `settings`; the File menu
    // lists `recentFiles`.
    TTrelmoFrame(TTrelmoMDIClient* client, CommandRouter& router,
                 const render::DrawSettings& settings, const RecentFiles& recentFiles);
    ~TTrelmoFrame() override;

    TTrelmoMDIClient* client() const { return client_; }
    // The action of a command id; nullptr for ids without one.
    QAction* action(int id) const;

    // Carries out a command, or opens the help instead while help mode is on.
    void dispatch(int id);
    // Enables and checks the actions for the present state (also done before a menu opens).
    void updateActions();
    // Opens every dropped file in the order given, whatever its extension.
    void openDroppedFiles(const QList<QUrl>& urls);
    // Asks every crossword window to close; true when all did.
    bool closeAllWindows();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    QAction* makeAction(int id, const char* text, const char* hint);

    TTrelmoMDIClient* client_;
    CommandRouter& router_;
    const render::DrawSettings& settings_;
    const RecentFiles& recentFiles_;
    std::map<int, QAction*> actions_;
    QMenu* recentMenuAnchor_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    std::vector<QAction*> recentActions_;
    void rebuildRecentEntries(QMenu* fileMenu);
    // The open crossword windows after the Window menu's own entries, the active one checked.
    std::vector<QAction*> windowActions_;
    void rebuildWindowEntries(QMenu* windowMenu);
};

}  // namespace shell
