#include "drawing/shell/trelmomdiclient.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>
#include <cstdio>

#include "drawing/render/drawsettings.h"
#include "drawing/shell/handover.h"
#include "drawing/shell/trelmomdichild.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "platform/paths.h"

namespace shell {

namespace {

constexpr const char* kDocumentString = "Document";  // string resource 32550

}  // namespace

TTrelmoMDIClient::TTrelmoMDIClient(Workspace& workspace, Dialogs& dialogs, QWidget* parent)
    : QMdiArea(parent), workspace_(workspace), dialogs_(dialogs) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QMdiArea::subWindowActivated, this, [this] {
        TTrelmoWindow* active = activeCrosswordWindow();
        undoGroup_.setActiveStack(active ? active->undoStack() : nullptr);
    });
}

TTrelmoMDIClient::~TTrelmoMDIClient() = default;

void TTrelmoMDIClient::startHandOver(const HandOverNames& names) {
    handOver_ = std::make_unique<HandOverReceiver>(names);
    handOver_->onMessage = [this](int wParam) { return handOverMessage(wParam); };
    if (!handOver_->listening() && !names.empty()) {
        std::fprintf(stderr, "Trelmo: no hand-over: %s\n", handOver_->error().c_str());
    }
}

TTrelmoMDIChild* TTrelmoMDIClient::addChild(TTrelmoWindow* window, const std::string& title) {
    const QMdiSubWindow* active = currentSubWindow();
    const bool maximised = active && active->isMaximized();
    undoGroup_.addStack(window->undoStack());
    auto* child = new TTrelmoMDIChild(window, title);
    addSubWindow(child);
    if (maximised) {
        child->showMaximized();
    } else {
        placeCascaded(child);
        child->show();
    }
    setActiveSubWindow(child);
    window->setFocus();
    return child;
}

void TTrelmoMDIClient::placeCascaded(TTrelmoMDIChild* child) {
    constexpr int kPlaces = 4;  // cascade positions before starting at the top left again
    const QSize area = viewport()->size();
    const int step =
        std::max(16, child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child) + 4);
    const QSize minimum = child->minimumSizeHint();
    const QSize size(std::max(area.width() - (kPlaces - 1) * step, minimum.width()),
                     std::max(area.height() - (kPlaces - 1) * step, minimum.height()));
    const int place = static_cast<int>((subWindowList().size() - 1) % kPlaces);
    child->setGeometry(place * step, place * step, size.width(), size.height());
}

std::string TTrelmoMDIClient::nextDocumentTitle() {
    char title[64];
    std::snprintf(title, sizeof title, "%s - %d", kDocumentString, ++newCount_);
    return title;
}

TTrelmoMDIChild* TTrelmoMDIClient::newCrossword() {
    return addChild(makeWindow(), nextDocumentTitle());
}

TTrelmoWindow* TTrelmoMDIClient::makeWindow() {
    clue::LedeServices clueEditing;
    clueEditing.settings = &workspace_.settings;
    clueEditing.clueFont = &workspace_.lastPaintClueFont;
    clueEditing.layouts = &workspace_.layoutStore;
    clueEditing.startDir = workspace_.startDir;
    clueEditing.wordBase = workspace_.wordBase;
    return new TTrelmoWindow({workspace_.settings, workspace_.lastPaintClueFont,
                              workspace_.printDepth, dialogs_, clueEditing,
                              &workspace_.picturePlacing});
}

TTrelmoMDIChild* TTrelmoMDIClient::OpenCrossword(const std::string& given) {
    // One spelling per file, so that it stands once in the recent files.
    const std::string path = platform::absoluteNormalPath(given, workspace_.startDir);
    // A copy of the file that a crash left is offered first: one window, the copy's or the file's.
    TTrelmoMDIChild* recovered = nullptr;
    if (copyOffer_ && copyOffer_(path, recovered)) {
        if (recovered) workspace_.recentFiles.add(path);
        return recovered;
    }
    workspace_.kztFileData.fileName = path;
    TTrelmoWindow* window = makeWindow();
    // A refused file still opens its window, with the default document and the path as title.
    window->Load(path, workspace_.startDir);
    TTrelmoMDIChild* child = addChild(window, path);
    workspace_.recentFiles.add(path);
    return child;
}

TTrelmoMDIChild* TTrelmoMDIClient::openRecovered(std::string_view bytes, const std::string& title,
                                                 bool untitled,
                                                 const std::optional<OriginStamp>& stamp) {
    TTrelmoWindow* window = makeWindow();
    if (!window->loadRecovered(bytes, title, untitled, stamp, workspace_.startDir)) {
        delete window;
        return nullptr;
    }
    // An untitled copy is numbered as New numbers, so no later New takes its title.
    return addChild(window, untitled ? nextDocumentTitle() : title);
}

void TTrelmoMDIClient::open() {
    DialogFileData& fileData = workspace_.kztFileData;
    fileData.fileName.clear();
    const auto path = dialogs_.openFileName(fileData.filter, fileData.defaultExtension);
    if (path) OpenCrossword(*path);
}

void TTrelmoMDIClient::closeActive() {
    if (QMdiSubWindow* active = currentSubWindow()) active->close();
}

bool TTrelmoMDIClient::closeAll() {
    for (QMdiSubWindow* child : subWindowList()) {
        if (!child->close()) return false;
    }
    return true;
}

void TTrelmoMDIClient::arrangeIcons() {
    // Minimised children in a row along the bottom edge.
    int x = 0;
    for (QMdiSubWindow* child : subWindowList()) {
        if (!child->isMinimized()) continue;
        const QSize size = child->size();
        child->move(x, viewport()->height() - size.height());
        x += size.width();
    }
}

TTrelmoWindow* TTrelmoMDIClient::activeCrosswordWindow() const {
    auto* child = qobject_cast<TTrelmoMDIChild*>(currentSubWindow());
    return child ? child->crosswordWindow() : nullptr;
}

std::vector<TTrelmoWindow*> TTrelmoMDIClient::crosswordWindows() const {
    std::vector<TTrelmoWindow*> windows;
    for (QMdiSubWindow* sub : subWindowList()) {
        if (auto* child = qobject_cast<TTrelmoMDIChild*>(sub)) {
            windows.push_back(child->crosswordWindow());
        }
    }
    return windows;
}

int TTrelmoMDIClient::handOverMessage(int wParam) {
    if (wParam == 1 && handOver_) {
        // The path is taken now, while the block is the sender's (from here on it counts as
        // handed over); the file opens after the answer went out, so that a message box of
        // the load does not keep the sender waiting. A sender that gave up has left nothing.
        const std::string path = handOver_->takePath();
        if (!path.empty()) {
            QMetaObject::invokeMethod(
                this, [this, path] { OpenCrossword(path); }, Qt::QueuedConnection);
        }
    } else if (wParam == 2) {
        QWidget* main = window();
        main->show();
        main->raise();
        main->activateWindow();
    }
    return 0;
}

void TTrelmoMDIClient::repaintActiveAndFrame() {
    if (TTrelmoWindow* w = activeCrosswordWindow()) w->repaintAll();
    viewport()->update();
}

void TTrelmoMDIClient::toggleAllSolutions() {
    // The general flag and every open window, each inverting its own state.
    workspace_.settings.showSolution = !workspace_.settings.showSolution;
    for (TTrelmoWindow* w : crosswordWindows()) w->toggleSolution();
}

}  // namespace shell
