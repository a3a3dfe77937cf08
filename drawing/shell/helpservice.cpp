#include "drawing/shell/helpservice.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "drawing/resources/icons.h"
#include "drawing/shell/helpviewer.h"
#include "drawing/shell/workspace.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace shell {

HelpService::HelpService(Workspace& workspace, QWidget* mainWindow)
    : workspace_(workspace), mainWindow_(mainWindow) {
    qApp->installEventFilter(this);
}

HelpService::~HelpService() {
    if (qApp) qApp->removeEventFilter(this);
    if (helpMode_) QApplication::restoreOverrideCursor();
}

void HelpService::openHelp(const char* anchor) {
    // The working folder first; a program started from elsewhere finds it in its own folder.
    auto path = platform::findFileNoCase(workspace_.startDir, kHelpFile);
    if (!path && !workspace_.programDir.empty()) {
        path = platform::findFileNoCase(workspace_.programDir, kHelpFile);
    }
    if (!path) {
        platform::showMessage(std::string("Cannot find the help file ") + kHelpFile, "Help",
                              platform::Icon::Exclamation);
        return;
    }
    if (!viewer_) {
        viewer_ = std::make_unique<HelpViewer>(workspace_.settings);
    }
    viewer_->showDocument(*path, anchor, mainWindow_);
}

void HelpService::helpContents() { openHelp(HelpViewer::kContents); }

void HelpService::helpDefaultTopic() { openHelp(HelpViewer::kDefaultTopic); }

void HelpService::setHelpMode(bool on) {
    if (on == helpMode_) return;
    helpMode_ = on;
    if (on) {
        QApplication::setOverrideCursor(resources::helpCursor());
    } else {
        QApplication::restoreOverrideCursor();
    }
}

bool HelpService::takeHelpRequest() {
    if (!helpMode_ && !f1Down_) return false;
    setHelpMode(false);
    return true;
}

bool HelpService::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches the top-level QWindow before the widget with the focus. Taken there, F1
    // would pass by the filters of the window it is meant for (the clue editor keeps its
    // function keys), so the help answers only when the key comes to a widget.
    if (!watched->isWidgetType()) return false;
    if (event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) f1Down_ = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            // In an open menu: choosing the highlighted item now opens the help.
            setHelpMode(true);
            QApplication::postEvent(
                menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            return true;
        }
        if (key->modifiers() & Qt::ShiftModifier) {
            setHelpMode(true);
            return true;
        }
        if (!key->isAutoRepeat()) {
            f1Down_ = true;
            helpDefaultTopic();
        }
        return true;
    }
    if (key->key() == Qt::Key_Escape && helpMode_) {
        setHelpMode(false);
        return true;
    }
    return false;
}

}  // namespace shell
