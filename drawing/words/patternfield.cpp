/*
 * Ties a pattern edit, a result list and a status line to a SymBase. Every change of the edit's
 * text reruns search(), which fetches the base's pattern index, lists the matches and shows their
 * status or the reason there are none. Return in the edit or the list, or a double click on an
 * item, emits wordChosen with a listed word.
 */
#include "drawing/words/patternfield.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "drawing/words/patternsearch.h"
#include "drawing/words/symbase.h"
#include "platform/qt/qtcp1252.h"

namespace words {

PatternField::PatternField(SymBase* base, QWidget* parent)
    : QWidget(parent),
      base_(base),
      edit_(new QLineEdit(this)),
      list_(new QListWidget(this)),
      status_(new QLabel(this)) {
    edit_->setObjectName(QStringLiteral("patternEdit"));
    edit_->setPlaceholderText(QStringLiteral("e.g. H?ND or *ING"));
    edit_->setToolTip(QStringLiteral("Letters, ? for any one letter, * for any letters"));
    edit_->setMaxLength(static_cast<int>(PatternIndex::kMaxLength) * 2);
    list_->setObjectName(QStringLiteral("patternList"));
    status_->setObjectName(QStringLiteral("patternStatus"));
    status_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit_);
    layout->addWidget(list_, 1);
    layout->addWidget(status_);

    // The new text is ignored here; search() reads the edit itself.
    connect(edit_, &QLineEdit::textChanged, this, [this] { search(); });
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit wordChosen(item->text()); });
    edit_->installEventFilter(this);
    list_->installEventFilter(this);
}

bool PatternField::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QWidget::eventFilter(watched, event);
    // With no current item the first listed word is taken; with an empty list nothing is emitted,
    // yet the key is still consumed.
    const QListWidgetItem* chosen = list_->currentItem() ? list_->currentItem() : list_->item(0);
    if (chosen) emit wordChosen(chosen->text());
    return true;
}

void PatternField::search() {
    list_->clear();
    const std::string typed = edit_->text().toStdString();
    // An empty edit clears the status and leaves the list empty instead of searching.
    if (typed.empty()) {
        status_->clear();
        return;
    }
    std::string error;
    // The index is asked for on every search; when the base cannot give one, its error text is
    // shown, and without a base a fixed message.
    const auto index = base_ ? base_->patternIndex(error) : nullptr;
    if (!index) {
        status_->setText(QString::fromStdString(base_ ? error : "No word base"));
        return;
    }
    const PatternSearchResult found = searchPattern(*index, typed);
    for (const std::string& word : found.words) list_->addItem(platform::qtFromCp1252(word));
    status_->setText(QString::fromStdString(found.status));
}

}  // namespace words
