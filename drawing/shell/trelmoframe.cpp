/*
 * Builds the main window's menus, toolbar and status bar from the resource tables and routes every
 * command through one path. Each action holds its command id, and its trigger calls dispatch(),
 * which hands the id to the router and then runs updateActions(). updateActions() asks the router,
 * for every action and the active crossword window, whether it is enabled, and sets the Center
 * text check from the settings. The File and Window menus rebuild their own entries each time they
 * open. Closing asks the MDI client to close all windows, and dropped local files open through the
 * client.
 */
#include "drawing/shell/trelmoframe.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUndoGroup>

#include "drawing/render/drawsettings.h"
#include "drawing/resources/commandids.h"
#include "drawing/resources/icons.h"
#include "drawing/resources/menutable.h"
#include "drawing/shell/commandrouter.h"
#include "drawing/shell/greyedhintstyle.h"
#include "drawing/shell/keystateindicator.h"
#include "drawing/shell/recentfiles.h"
#include "drawing/shell/trelmomdichild.h"
#include "drawing/shell/trelmomdiclient.h"
#include "drawing/shell/trelmowindow.h"
#include "platform/qt/qtcp1252.h"

namespace shell {

// The frame keeps references to the router, settings and recent files and does not own them, so
// they must outlive it.
TTrelmoFrame::TTrelmoFrame(TTrelmoMDIClient* client, CommandRouter& router,
                           const render::DrawSettings& settings, const RecentFiles& recentFiles)
    : client_(client), router_(router), settings_(settings), recentFiles_(recentFiles) {
    setWindowTitle("Pellomir");
    setWindowIcon(resources::programIcon());
    setCentralWidget(client_);
    setAcceptDrops(true);
    buildMenus();
    // Must come after buildMenus(): the toolbar looks up its actions in actions_ with at(), which
    // throws for an id that has no menu item.
    buildToolBar();
    statusBar()->setSizeGripEnabled(true);
    statusBar()->addPermanentWidget(new KeyStateIndicator(KeyStateIndicator::CapsLock));
    statusBar()->addPermanentWidget(new KeyStateIndicator(KeyStateIndicator::NumLock));
    statusBar()->addPermanentWidget(new KeyStateIndicator(KeyStateIndicator::ScrollLock));
    // Enabled states depend on the active crossword window, so they are refreshed whenever another
    // child becomes active.
    connect(client_, &QMdiArea::subWindowActivated, this, [this] { updateActions(); });
    // Typing changes what Undo and Redo can do without any command passing through here.
    connect(&client_->undoGroup(), &QUndoGroup::canUndoChanged, this, [this] { updateActions(); });
    connect(&client_->undoGroup(), &QUndoGroup::canRedoChanged, this, [this] { updateActions(); });
    // Sets the first enabled states before any menu opens, when no crossword window exists yet.
    updateActions();
}

TTrelmoFrame::~TTrelmoFrame() {
    // The client's children go after the action table; their last signals must not reach it.
    disconnect(client_, nullptr, this, nullptr);
    disconnect(&client_->undoGroup(), nullptr, this, nullptr);
}

// The frame owns the action. Triggers go through dispatch() so that states are refreshed after
// every command. If an id appears twice in the menu table, the later action replaces the earlier
// in actions_.
QAction* TTrelmoFrame::makeAction(int id, const char* text, const char* hint) {
    auto* action = new QAction(platform::qtFromCp1252(text), this);
    action->setStatusTip(platform::qtFromCp1252(hint));
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { dispatch(id); });
    actions_[id] = action;
    return action;
}

void TTrelmoFrame::buildMenus() {
    auto* menuStyle = new GreyedHintStyle;
    menuStyle->setParent(this);
    for (const resources::MenuPopup& popup : resources::menuBar()) {
        QMenu* menu = QMainWindow::menuBar()->addMenu(platform::qtFromCp1252(popup.text));
        menu->setStyle(menuStyle);
        menu->menuAction()->setStatusTip(platform::qtFromCp1252(popup.hint));
        for (const resources::MenuItem& item : popup.items) {
            QAction* action = makeAction(item.id, item.text, item.hint);
            if (item.shortcut) {
                action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
                // Reachable by its key also while the action's menu is not shown.
                addAction(action);
            }
            // The separator placed before Exit marks where rebuildRecentEntries() inserts the
            // recent files, so they end up just above Exit.
            if (item.id == resources::cmd::Exit) recentSeparator_ = menu->insertSeparator(action);
            menu->addAction(action);
            if (item.separatorAfter) menu->addSeparator();
        }
        if (popup.id == resources::cmd::FilePopup) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { rebuildRecentEntries(menu); });
        }
        if (popup.id == resources::cmd::WindowPopup) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { rebuildWindowEntries(menu); });
        }
        // Connected after the rebuild slots, so the entries are rebuilt first and then every
        // action's state is refreshed before the menu shows.
        connect(menu, &QMenu::aboutToShow, this, [this] { updateActions(); });
    }
    actions_[resources::cmd::CenterText]->setCheckable(true);
}

// Old entries are removed from the menu and deleted later through the event loop rather than at
// once. Each new entry captures its path by value, so it stays valid after the list changes. For
// example, entries {"a.kzt", "b.kzt"} give "&1 a.kzt" and "&2 b.kzt", followed by a separator, all
// placed before the Exit separator.
void TTrelmoFrame::rebuildRecentEntries(QMenu* fileMenu) {
    for (QAction* old : recentActions_) {
        fileMenu->removeAction(old);
        old->deleteLater();
    }
    recentActions_.clear();
    const auto& entries = recentFiles_.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string path = entries[i];
        auto* action =
            new QAction(QString("&%1 %2").arg(i + 1).arg(QString::fromStdString(path)), fileMenu);
        connect(action, &QAction::triggered, this, [this, path] { router_.openRecent(path); });
        fileMenu->insertAction(recentSeparator_, action);
        recentActions_.push_back(action);
    }
    // The extra separator, which sets the list off from the items above it, is added only when
    // there is at least one entry.
    if (!entries.empty()) {
        auto* separator = new QAction(fileMenu);
        separator->setSeparator(true);
        fileMenu->insertAction(recentSeparator_, separator);
        recentActions_.push_back(separator);
    }
}

// The entries are appended after the Window menu's own items and remade on every opening. The
// QPointer makes a trigger do nothing if its child has been destroyed in the meantime.
void TTrelmoFrame::rebuildWindowEntries(QMenu* windowMenu) {
    for (QAction* old : windowActions_) {
        windowMenu->removeAction(old);
        old->deleteLater();
    }
    windowActions_.clear();
    const QList<QMdiSubWindow*> children = client_->subWindowList();
    // With no children, the menu gets neither a separator nor entries.
    if (children.isEmpty()) return;
    windowActions_.push_back(windowMenu->addSeparator());
    for (qsizetype i = 0; i < children.size(); ++i) {
        QPointer<QMdiSubWindow> child = children[i];
        auto* crossword = qobject_cast<TTrelmoMDIChild*>(child.data());
        const QString shown = crossword ? crossword->shownTitle() : child->windowTitle();
        // Doubling '&' keeps a title's own ampersand from becoming a mnemonic. For example, "A&B"
        // becomes "&1 A&&B", which shows as "1 A&B" with 1 as the key.
        const QString title = QString(shown).replace('&', "&&");
        auto* action = windowMenu->addAction(QString("&%1 %2").arg(i + 1).arg(title));
        action->setCheckable(true);
        action->setChecked(child == client_->currentSubWindow());
        connect(action, &QAction::triggered, this, [this, child] {
            if (child) client_->setActiveSubWindow(child);
        });
        windowActions_.push_back(action);
    }
}

void TTrelmoFrame::buildToolBar() {
    QToolBar* bar = addToolBar("Toolbar");
    bar->setObjectName("Toolbar");
    bar->setMovable(true);
    for (const resources::ToolbarEntry& entry : resources::toolbarLayout()) {
        // An id of 0 marks a fixed-width gap of entry.gap pixels instead of a command.
        if (entry.id == 0) {
            auto* gap = new QWidget(bar);
            gap->setFixedWidth(entry.gap);
            bar->addWidget(gap);
            continue;
        }
        // The toolbar reuses the menu's action, so both share enabled state, triggering and
        // shortcut.
        QAction* action = actions_.at(entry.id);
        action->setIcon(resources::toolbarIcon(entry.id));
        bar->addAction(action);
    }
}

QAction* TTrelmoFrame::action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void TTrelmoFrame::updateActions() {
    const TTrelmoWindow* window = client_->activeCrosswordWindow();
    for (const auto& [id, action] : actions_) action->setEnabled(router_.isEnabled(id, window));
    // Any nonzero centreText shows as checked.
    actions_[resources::cmd::CenterText]->setChecked(settings_.centreText != 0);
}

void TTrelmoFrame::dispatch(int id) {
    router_.dispatch(id);
    updateActions();
}

bool TTrelmoFrame::closeAllWindows() { return client_->closeAll(); }

void TTrelmoFrame::closeEvent(QCloseEvent* event) {
    // closeAll() stops at the first window that refuses. The windows closed before it stay closed,
    // and the frame stays open.
    if (!closeAllWindows()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TTrelmoFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TTrelmoFrame::dropEvent(QDropEvent* event) {
    // Only local files are opened, and others are skipped silently. The drop is accepted either
    // way.
    openDroppedFiles(event->mimeData()->urls());
    event->acceptProposedAction();
}

void TTrelmoFrame::openDroppedFiles(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) client_->OpenCrossword(url.toLocalFile().toStdString());
    }
}

}  // namespace shell
