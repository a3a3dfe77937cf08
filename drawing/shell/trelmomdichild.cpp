#include "drawing/shell/trelmomdichild.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

#include "drawing/resources/icons.h"
#include "drawing/resources/menutable.h"
#include "drawing/shell/trelmowindow.h"

namespace shell {

TTrelmoMDIChild::TTrelmoMDIChild(TTrelmoWindow* window, const std::string& title)
    : window_(window) {
    setWidget(window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(resources::documentIcon());
    connect(window, &TTrelmoWindow::titleChanged, this, [this] { showTitle(); });
    connect(window, &TTrelmoWindow::modifiedChanged, this, &QWidget::setWindowModified);
    setTitle(title);
    // A window may come unsaved (a recovered copy): marked from the start.
    setWindowModified(window->view.doc.modified);
    leaveMenuKeysToTheFrame();
}

void TTrelmoMDIChild::leaveMenuKeysToTheFrame() {
    // The system menu's Close takes the platform's close keys (Ctrl+W among them); a key that
    // two actions of a window share gives neither, so the menu's own command keeps it.
    QMenu* menu = systemMenu();
    if (!menu) return;
    for (QAction* action : menu->actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        for (const resources::MenuPopup& popup : resources::menuBar()) {
            for (const resources::MenuItem& item : popup.items) {
                if (item.shortcut) keys.removeAll(QKeySequence(QString::fromLatin1(item.shortcut)));
            }
        }
        action->setShortcuts(keys);
    }
}

const std::string& TTrelmoMDIChild::title() const { return window_->title(); }

void TTrelmoMDIChild::setTitle(const std::string& title) { window_->setTitle(title); }

QString TTrelmoMDIChild::shownTitle() const {
    return QString::fromStdString(window_->title()) + (isWindowModified() ? "*" : "");
}

void TTrelmoMDIChild::showTitle() {
    // The title's own "[*]" (a path may hold one) is written doubled, which shows it once;
    // the "[*]" added at the end is the place of the mark of unsaved changes.
    QString shown = QString::fromStdString(window_->title());
    shown.replace("[*]", "[*][*]");
    setWindowTitle(shown + "[*]");
}

void TTrelmoMDIChild::closeEvent(QCloseEvent* event) {
    // A window that a fill works on closes when the fill has stopped (the fill closes it then).
    if (window_ && (!window_->closeOrStopFill() || !window_->CanClose())) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace shell
