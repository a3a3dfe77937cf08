#include "setup/wizard/pages/restorewhenminimised.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace wizard::pages {

RestoreWhenMinimised::RestoreWhenMinimised(QWidget* window, bool activate)
    : QObject(window), activate_(activate) {}

void RestoreWhenMinimised::install(QWidget* window, bool activate) {
    window->installEventFilter(new RestoreWhenMinimised(window, activate));
}

bool RestoreWhenMinimised::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowStateChange && window && window->isMinimized()) {
        // Restoring inside the state change itself is undone by the window manager's reply.
        QPointer<QWidget> guarded(window);
        QTimer::singleShot(0, this, [guarded, activate = activate_] {
            if (!guarded || !guarded->isVisible()) return;
            guarded->setWindowState(guarded->windowState() & ~Qt::WindowMinimized);
            if (activate) {
                guarded->activateWindow();
                return;
            }
            // The backdrop: the window manager may hand it the keyboard as it comes back; the
            // page in front of it (a window of its own, parented to it) takes it back.
            for (QObject* child : guarded->children()) {
                auto* page = qobject_cast<QWidget*>(child);
                if (!page || !page->isWindow() || !page->isVisible()) continue;
                page->setWindowState(page->windowState() & ~Qt::WindowMinimized);
                page->activateWindow();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace wizard::pages
