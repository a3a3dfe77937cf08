#include "drawing/picturechooser/picturechooserdialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "drawing/picturechooser/thumbnail.h"
#include "platform/cp1252.h"

namespace picturechooser {
namespace {

constexpr int kNameRole = Qt::UserRole;

QString fromCp1252(const std::string& text) {
    return QString::fromStdString(platform::cp1252ToUtf8(text));
}

}  // namespace

PictureChooserDialog::PictureChooserDialog(const std::vector<ChoosableGroup>& groups,
                                           const ChooserLayout& layout, const ChooserTexts& texts,
                                           QWidget* parent)
    : QDialog(parent), tabs_(new QTabWidget(this)) {
    setWindowTitle(texts.title);
    tabs_->setObjectName("groups");
    for (const ChoosableGroup& group : groups) {
        QListWidget* list = makeGroupList(group, layout);
        lists_.push_back(list);
        tabs_->addTab(list, fromCp1252(group.caption));
    }
    // Each tab keeps its list focused, so the arrows move through the pictures at once.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(lists_.size())) lists_[index]->setFocus();
    });

    auto* ok = new QPushButton(texts.ok, this);
    auto* cancel = new QPushButton(texts.cancel, this);
    auto* openFile = new QPushButton(texts.openFile, this);
    ok->setObjectName("ok");
    cancel->setObjectName("cancel");
    openFile->setObjectName("openFile");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(openFile, &QPushButton::clicked, this, [this] { done(kOpenFileResult); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openFile);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs_, 1);
    column->addLayout(buttons);

    resize(layout.window.expandedTo(minimumSizeHint()));
    if (!lists_.empty()) lists_.front()->setFocus();
}

QListWidget* PictureChooserDialog::makeGroupList(const ChoosableGroup& group,
                                                 const ChooserLayout& layout) {
    auto* list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setWrapping(true);
    list->setWordWrap(true);
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setIconSize(layout.thumbnail);
    const int captionHeight = 2 * list->fontMetrics().height();
    const QSize cell(layout.thumbnail.width() + layout.spacing,
                     layout.thumbnail.height() + captionHeight + layout.spacing);
    list->setGridSize(cell);

    // Room for the asked columns and rows at once, the vertical scroll bar beside them.
    const int frame = 2 * list->frameWidth();
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    list->setMinimumSize(layout.columns * cell.width() + frame + bar + layout.spacing,
                         layout.rows * cell.height() + frame + layout.spacing);

    for (const ChoosablePicture& picture : group.pictures) {
        const QPixmap thumbnail =
            picture.present() ? makeThumbnail(picture.path, layout.thumbnail) : QPixmap();
        auto* item = new QListWidgetItem(list);
        const QString caption = fromCp1252(picture.caption);
        const QString name = fromCp1252(picture.relativeName);
        item->setText(caption);
        item->setData(kNameRole, QByteArray::fromStdString(picture.relativeName));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (thumbnail.isNull()) {
            // Shown so the gap is noticed, but it cannot be chosen.
            item->setIcon(missingThumbnail(layout.thumbnail));
            item->setFlags(Qt::NoItemFlags);
            item->setToolTip(caption + "\n" + name + " (missing or unreadable)");
        } else {
            item->setIcon(QIcon(thumbnail));
            item->setToolTip(caption + "\n" + name);
        }
    }
    connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (item && (item->flags() & Qt::ItemIsEnabled)) accept();
    });
    return list;
}

std::string PictureChooserDialog::chosenName() const {
    const int shown = tabs_->currentIndex();
    if (shown < 0 || shown >= static_cast<int>(lists_.size())) return {};
    const auto selected = lists_[shown]->selectedItems();
    if (selected.isEmpty()) return {};
    return selected.front()->data(kNameRole).toByteArray().toStdString();
}

}  // namespace picturechooser
