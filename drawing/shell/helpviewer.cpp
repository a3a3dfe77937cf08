/*
 * Shows an HTML help document in its own window and scrolls to a topic anchor on each request. It
 * paints "markup:" images on demand with the shared draw settings. A document is loaded again only
 * when its path changes. The window is placed just once, on the first call that passes a visible
 * frame; every later call only shows the window and raises it.
 */
#include "drawing/shell/helpviewer.h"

#include <QMainWindow>
#include <QUrl>
#include <algorithm>

#include "drawing/shell/markuppictures.h"

namespace shell {

HelpViewer::HelpViewer(const render::DrawSettings& settings) : settings_(settings) {
    setWindowTitle("Pellomir Help");
    setOpenExternalLinks(false);
    // The program ends with its main window; an open help window does not keep it running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 640);
}

void HelpViewer::placeIn(const QWidget& frame) {
    const auto* main = qobject_cast<const QMainWindow*>(&frame);
    // A main window's central widget is the client area, which leaves the menu bar and toolbars
    // outside it. Any other frame counts as a whole.
    const QWidget* client = main && main->centralWidget() ? main->centralWidget() : &frame;
    const QRect area(client->mapToGlobal(QPoint(0, 0)), client->size());
    constexpr int kInset = 16;
    // Each side keeps the window's own size unless the area, less 16 pixels on each side, is
    // smaller, and it never goes below 200. For example, in a 600-wide area a 760-wide window
    // becomes 600 - 32 = 568.
    const QSize size(std::min(width(), std::max(area.width() - 2 * kInset, 200)),
                     std::min(height(), std::max(area.height() - 2 * kInset, 200)));
    resize(size);
    // The window is right-aligned 16 pixels inside the area's right edge but never starts left of
    // the area. In a 600-wide area at x 0 with a width of 568, it lands at x 16.
    move(std::max(area.left(), area.right() + 1 - kInset - size.width()), area.top() + kInset);
}

QVariant HelpViewer::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource && name.scheme() == "markup") {
        return markupPicture(markupExampleOf(name), settings_);
    }
    return QTextBrowser::loadResource(type, name);
}

void HelpViewer::showDocument(const std::string& path, const char* anchor, const QWidget* frame) {
    // A repeated request for the same document only scrolls, so the file is not read and parsed
    // again.
    if (path != path_) {
        path_ = path;
        const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
        setSource(url, QTextDocument::HtmlResource);
    }
    anchor_ = anchor;
    scrollToAnchor(anchor_);
    if (!placed_ && frame && frame->isVisible()) {
        placeIn(*frame);
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

}  // namespace shell
