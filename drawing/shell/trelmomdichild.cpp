#include "drawing/shell/trelmomdichild.h"

#include <QCloseEvent>

#include "drawing/resources/icons.h"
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
    if (window_ && !window_->CanClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

}  // namespace shell
