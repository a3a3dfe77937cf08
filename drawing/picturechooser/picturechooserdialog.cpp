/*
 * Builds the chooser window as a tab widget holding one icon-mode list per group. Each item keeps
 * its picture's relative name as raw code-page-1252 bytes under kNameRole, while captions and
 * tooltips are converted to QString for display. The constructor computes one cell width shared by
 * every list, builds the lists, wires the buttons, sizes the window and then calls preselect. Both
 * preselect and chosenName depend on lists_[i] being the list shown in tab i. Pictures whose
 * thumbnail is missing are shown disabled, so they can never be selected, preselected or accepted.
 */
#include "drawing/picturechooser/picturechooserdialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/picturechooser/thumbnail.h"
#include "platform/qt/qtcp1252.h"

namespace picturechooser {
namespace {

// Names are stored as a QByteArray under this role, so chosenName gives back exactly the bytes the
// collection supplied, with no round trip through a text encoding.
constexpr int kNameRole = Qt::UserRole;

// Captions wrap at blanks only, so a cell is as wide as the longest word of any caption (up to
// twice the thumbnail), and never narrower than a thumbnail with its spacing.
int cellWidthFor(const std::vector<ChoosableGroup>& groups, const ChooserLayout& layout,
                 const QFontMetrics& metrics) {
    // Each word gets 8 pixels of margin. With a 96-pixel thumbnail and spacing 10, a 150-pixel
    // word gives 158 + 10 = 168, inside [106, 202], so cells are 168 wide; if the longest word is
    // 40 pixels, 58 is raised to 106.
    int widest = 0;
    for (const ChoosableGroup& group : groups)
        for (const ChoosablePicture& picture : group.pictures)
            for (const QString& word :
                 platform::qtFromCp1252(picture.caption).split(' ', Qt::SkipEmptyParts))
                widest = std::max(widest, metrics.horizontalAdvance(word) + 8);
    const int least = layout.thumbnail.width() + layout.spacing;
    return std::clamp(widest + layout.spacing, least,
                      2 * layout.thumbnail.width() + layout.spacing);
}

// The thumbnail centred in an icon as wide as the caption under it may be.
QIcon widenedIcon(const QPixmap& thumbnail, QSize iconSize) {
    // The transparent fill lets the list background show beside a narrower thumbnail. For a
    // 158-wide icon and a 96-wide thumbnail, the thumbnail is drawn at x = 31, at the top.
    QPixmap icon(iconSize);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawPixmap((iconSize.width() - thumbnail.width()) / 2, 0, thumbnail);
    // The painter must finish with the pixmap before the pixmap is turned into an icon.
    painter.end();
    return QIcon(icon);
}

}  // namespace

PictureChooserDialog::PictureChooserDialog(const std::vector<ChoosableGroup>& groups,
                                           const ChooserLayout& layout, const ChooserTexts& texts,
                                           const std::string& preselected, QWidget* parent)
    : QDialog(parent), tabs_(new QTabWidget(this)) {
    setWindowTitle(texts.title);
    tabs_->setObjectName("groups");
    // One width for all tabs, measured with the dialog's font, so every group's grid lines up the
    // same.
    const int cellWidth = cellWidthFor(groups, layout, fontMetrics());
    for (const ChoosableGroup& group : groups) {
        QListWidget* list = makeGroupList(group, layout, cellWidth);
        // Pushed in the same order as addTab, which keeps the lists_ index equal to the tab index.
        lists_.push_back(list);
        tabs_->addTab(list, platform::qtFromCp1252(group.caption));
    }
    // Each tab keeps its list focused, so the arrows move through the pictures at once.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // The first addTab switched to tab 0 before this connection existed, so preselect sets the
        // first focus. The range check covers the -1 sent when no tab is left.
        if (index >= 0 && index < static_cast<int>(lists_.size())) lists_[index]->setFocus();
    });

    auto* ok = new QPushButton(texts.ok, this);
    auto* cancel = new QPushButton(texts.cancel, this);
    auto* openFile = new QPushButton(texts.openFile, this);
    ok->setObjectName("ok");
    cancel->setObjectName("cancel");
    openFile->setObjectName("openFile");
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // 32 differs from Accepted (1) and Rejected (0); the exported function turns it into
    // PICMARU_OPEN_FILE.
    connect(openFile, &QPushButton::clicked, this, [this] { done(kOpenFileResult); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openFile);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs_, 1);
    column->addLayout(buttons);

    // The minimum size hint includes each list's minimum size from makeGroupList, so the window
    // grows when the requested columns and rows do not fit in the requested size.
    resize(layout.window.expandedTo(minimumSizeHint()));
    preselect(preselected);
}

// Relative names are never empty, so an empty `name` matches nothing and falls through to the
// default below. A match on a disabled item stops the search in that list only; later lists are
// still searched.
void PictureChooserDialog::preselect(const std::string& name) {
    const QByteArray wanted = QByteArray::fromStdString(name);
    for (std::size_t shown = 0; shown < lists_.size(); ++shown) {
        QListWidget* list = lists_[shown];
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(kNameRole).toByteArray() != wanted) continue;
            if (!(list->item(row)->flags() & Qt::ItemIsEnabled)) break;
            tabs_->setCurrentIndex(static_cast<int>(shown));
            list->setCurrentRow(row);
            list->setFocus();
            return;
        }
    }
    // The first picture that can be chosen, so the arrows and Enter work from the start.
    for (QListWidget* list : lists_) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->flags() & Qt::ItemIsEnabled) {
                list->setCurrentRow(row);
                break;
            }
        }
    }
    if (!lists_.empty()) lists_.front()->setFocus();
}

QListWidget* PictureChooserDialog::makeGroupList(const ChoosableGroup& group,
                                                 const ChooserLayout& layout, int cellWidth) {
    // The list is created without a parent; addTab in the constructor gives it one.
    auto* list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWrapping(true);
    list->setWordWrap(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Icon width plus spacing equals the grid cell width.
    const QSize iconSize(cellWidth - layout.spacing, layout.thumbnail.height());
    list->setIconSize(iconSize);
    // Two lines of caption, with the margins the view keeps between icon and text.
    const int captionHeight = 2 * list->fontMetrics().lineSpacing() + 8;
    // With a 96-pixel thumbnail, a line spacing of 16 and spacing 10, the caption is 40 high and
    // the cell is 96 + 40 + 10 = 146.
    const QSize cell(cellWidth, layout.thumbnail.height() + captionHeight + layout.spacing);
    list->setGridSize(cell);

    // Room for the asked columns and rows at once, the vertical scroll bar beside them.
    const int frame = 2 * list->frameWidth();
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For 5 columns of 168-pixel cells, a frame width of 1, a 16-pixel bar and spacing 10, the
    // width is 840 + 2 + 16 + 10 = 868; for 3 rows of 146, the height is 438 + 2 + 10 = 450.
    list->setMinimumSize(layout.columns * cell.width() + frame + bar + layout.spacing,
                         layout.rows * cell.height() + frame + layout.spacing);

    for (const ChoosablePicture& picture : group.pictures) {
        // A missing file skips makeThumbnail; a null result from it is treated the same as a
        // missing file.
        const QPixmap thumbnail =
            picture.present() ? makeThumbnail(picture.path, layout.thumbnail) : QPixmap();
        auto* item = new QListWidgetItem(list);
        const QString caption = platform::qtFromCp1252(picture.caption);
        const QString name = platform::qtFromCp1252(picture.relativeName);
        item->setText(caption);
        item->setData(kNameRole, QByteArray::fromStdString(picture.relativeName));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (thumbnail.isNull()) {
            // Shown so the gap is noticed, but it cannot be chosen.
            item->setIcon(widenedIcon(missingThumbnail(layout.thumbnail), iconSize));
            // Without ItemIsEnabled the item cannot be selected, and preselect and the
            // double-click handler both test that flag.
            item->setFlags(Qt::NoItemFlags);
            item->setToolTip(caption + "\n" + name + " (missing or unreadable)");
        } else {
            item->setIcon(widenedIcon(thumbnail, iconSize));
            item->setToolTip(caption + "\n" + name);
        }
    }
    connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Accepting ends exec; the name then comes from chosenName, which reads the current tab's
        // selection.
        if (item && (item->flags() & Qt::ItemIsEnabled)) accept();
    });
    return list;
}

std::string PictureChooserDialog::chosenName() const {
    // Only the current tab counts, so a selection left in another tab is ignored; with no tabs the
    // result is empty.
    const int shown = tabs_->currentIndex();
    if (shown < 0 || shown >= static_cast<int>(lists_.size())) return {};
    const auto selected = lists_[shown]->selectedItems();
    if (selected.isEmpty()) return {};
    return selected.front()->data(kNameRole).toByteArray().toStdString();
}

}  // namespace picturechooser
