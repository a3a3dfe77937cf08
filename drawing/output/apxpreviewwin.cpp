/*
 * Print preview dialog holding a toolbar, page label, page area and status line around a printout
 * and a PreviewLayout sized from the printout's page. Each toolbar action is stored by command id
 * and routed to command(), which moves or switches the layout using the AppPrinter's page range,
 * then refreshes the gadgets and repaints. The Client widget asks the layout for one or two page
 * rectangles and has the printout paint into them; each paint also calls updateGadgets.
 * updateGadgets indexes actions_ directly, so every action must exist before it first runs.
 */
#include "apxpreviewwin.h"

#include <QActionGroup>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace output {

namespace {

// PreviewRect holds edges while QRect takes a size, hence right - left and bottom - top.
QRect toQRect(const PreviewRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

}  // namespace

// The client area: the workspace colour with the shown pages on it.
class TApxPreviewWin::Client : public QWidget {
public:
    explicit Client(TApxPreviewWin& owner) : owner_(owner) {
        setAutoFillBackground(true);
        QPalette workspace = palette();
        // Uses the palette's Dark colour as the window colour, so the area around the pages shows
        // as workspace.
        workspace.setColor(QPalette::Window, workspace.color(QPalette::Dark));
        setPalette(workspace);
        setMinimumSize(120, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const PreviewLayout& layout = owner_.layout_;
        // Page rectangles are recomputed from the current client size on each paint.
        paintPage(painter, toQRect(layout.firstPageRect(width(), height())), layout.firstShown());
        if (layout.twoPages()) {
            paintPage(painter, toQRect(layout.secondPageRect(width(), height())),
                      layout.secondPage());
        }
        // Keeps buttons and label in step with the layout after every repaint.
        owner_.updateGadgets();
    }

private:
    void paintPage(QPainter& painter, const QRect& rect, int page) {
        if (rect.isEmpty()) return;
        // A black copy offset 3 pixels gives a shadow; the border is shrunk by one pixel so it
        // stays inside the page.
        painter.fillRect(rect.translated(3, 3), Qt::black);
        painter.fillRect(rect, Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        // Page 0 is the empty page beside the last one.
        if (page >= 1 && owner_.printout_.hasPage(page)) owner_.printout_.paintPage(painter, rect);
    }

    TApxPreviewWin& owner_;
};

TApxPreviewWin::TApxPreviewWin(AppPrinter& printer, const render::CrosswordView& view,
                               const render::DrawSettings& settings, const PrintDepth& depth,
                               std::function<void()> print, QWidget* parent)
    : QDialog(parent),
      printer_(printer),
      printout_("Print Preview", printer, view, settings, depth),
      layout_(printout_.pageSize().width(), printout_.pageSize().height()),
      print_(std::move(print)) {
    setWindowTitle("Print Preview");
    setWindowFlags(Qt::Window);
    auto* bar = new QToolBar(this);
    QFont gadgetFont = bar->font();
    gadgetFont.setPointSize(10);
    bar->setFont(gadgetFont);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // id is captured by value so each action triggers its own command, and storing it in actions_
    // lets command and updateGadgets find it.
    auto add = [&](int id, QStyle::StandardPixmap icon, const char* text, const char* hint) {
        QAction* action = bar->addAction(style()->standardIcon(icon), text);
        action->setToolTip(hint);
        action->setStatusTip(hint);
        connect(action, &QAction::triggered, this, [this, id] { command(id); });
        actions_[id] = action;
        return action;
    };
    add(previewcmd::Previous, QStyle::SP_ArrowLeft, "Previous", "Previous page");
    add(previewcmd::Next, QStyle::SP_ArrowRight, "Next", "Next page");
    bar->addSeparator();
    // The group makes One and Two mutually exclusive.
    auto* exclusive = new QActionGroup(this);
    QAction* one = add(previewcmd::OnePage, QStyle::SP_FileIcon, "One", "View one page");
    QAction* more =
        add(previewcmd::MorePages, QStyle::SP_FileDialogDetailedView, "Two", "View more pages");
    for (QAction* action : {one, more}) {
        action->setCheckable(true);
        exclusive->addAction(action);
    }
    one->setChecked(true);
    bar->addSeparator();
    pageLabel_ = new QLabel(this);
    pageLabel_->setFont(gadgetFont);
    pageLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pageLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Room for about ten average characters plus 6 pixels for the frame.
    pageLabel_->setMinimumWidth(pageLabel_->fontMetrics().averageCharWidth() * 10 + 6);
    pageLabel_->setToolTip("Aktuel side");
    pageLabel_->setText("Page 1");
    bar->addWidget(pageLabel_);
    bar->addSeparator();
    add(previewcmd::Print, QStyle::SP_DialogSaveButton, "Print", "Print crossword");
    bar->addSeparator();
    add(previewcmd::Return, QStyle::SP_DialogCloseButton, "Return", "Return to crossword");

    client_ = new Client(*this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(client_, 1);
    statusLine_ = new QLabel(this);
    statusLine_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusLine_->setContentsMargins(4, 1, 4, 1);
    // The status text appears only when the printout reports a fitted zoom; 0.75 shows as 75, and
    // the cast truncates, so 0.999 shows as 99.
    if (const std::optional<double> zoom = printout_.fittedZoom())
        statusLine_->setText(
            QString("The crossword is printed at zoom %1 % to fit the page's width")
                .arg(static_cast<int>(*zoom * 100)));
    column->addWidget(statusLine_);
    // The first page is page 1 of a one-page printout.
    printer_.lastPage = 1;
    updateGadgets();
}

TApxPreviewWin::~TApxPreviewWin() = default;

QString TApxPreviewWin::statusText() const { return statusLine_->text(); }

// Returns nullptr for an unknown id instead of inserting it, which actions_[] would do.
QAction* TApxPreviewWin::action(int id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

QString TApxPreviewWin::pageText() const { return pageLabel_->text(); }

QWidget* TApxPreviewWin::pageArea() const { return client_; }

void TApxPreviewWin::command(int id) {
    switch (id) {
        case previewcmd::Previous:
            // Each move is guarded by its can-test, so a trigger that arrives while the move is
            // impossible changes nothing.
            if (layout_.canPrevious()) layout_.previous(printer_.firstPage);
            break;
        case previewcmd::Next:
            if (layout_.canNext(printer_.lastPage)) layout_.next(printer_.lastPage);
            break;
        case previewcmd::OnePage:
            layout_.onePage();
            actions_[previewcmd::OnePage]->setChecked(true);
            break;
        case previewcmd::MorePages:
            if (layout_.canMorePages()) layout_.morePages(printer_.lastPage);
            // The checked button follows what the layout actually shows, so One stays checked if
            // two pages could not be shown.
            actions_[layout_.twoPages() ? previewcmd::MorePages : previewcmd::OnePage]->setChecked(
                true);
            break;
        case previewcmd::Print:
            if (print_) print_();
            break;
        case previewcmd::Return:
            // Returns before the refresh, since the dialog is closing; unknown ids return without
            // a repaint.
            close();
            return;
        default:
            return;
    }
    // Every handled command refreshes the gadgets and schedules a repaint.
    updateGadgets();
    client_->update();
}

void TApxPreviewWin::updateGadgets() {
    // Relies on every command id being present in actions_; a missing one would be inserted as
    // null and then dereferenced.
    actions_[previewcmd::Previous]->setEnabled(layout_.canPrevious());
    actions_[previewcmd::Next]->setEnabled(layout_.canNext(printer_.lastPage));
    actions_[previewcmd::MorePages]->setEnabled(layout_.canMorePages());
    pageLabel_->setText(QString::fromStdString(layout_.pageText()));
}

}  // namespace output
