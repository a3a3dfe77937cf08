/*
 * Shows a WordReview one page of WordReview::kRows rows at a time. The constructor builds a single
 * fixed set of row widgets and wires each box and button to the review by row number, not by word.
 * fill() copies the review's current page, scroll range and footer into those widgets. The scroll
 * bar is what moves the page: scrolled() tells the review its new top and refills, so every mark
 * is kept in the review and the widgets only mirror it. The Filenames button edits the shared
 * CollectFileNames, and the word buttons look words up in the SymBase when one is given.
 */
#include "drawing/words/opslagsdia.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "drawing/words/basedialog.h"
#include "drawing/words/dialogbutton.h"
#include "drawing/words/slettedia.h"
#include "drawing/words/symbase.h"
#include "platform/messages.h"
#include "platform/qt/qtcp1252.h"
#include "platform/qt/titleroom.h"

namespace words {

const char* const kReviewHelpText =
    "This can give you a view of which words is the solution words in the (basic-)crossword. "
    "But you have also access to further information about any particular word - puss en the "
    "word, and you look it up in the database. We have from start taken a look at all the words "
    "in the crossword, and beside of the word-button you can se the number of relations to that "
    "particular word.\nYou have also the possibility to collect word you do not like - and later "
    "you can delete them from the Brantov-program so they will not be in the basic crosswords in "
    "the future. To give you most possibilities you can collect in to files - for example. Put "
    "word you want to delete in 'collect1' and words that are OK for adults but not for easy "
    "crosswords in 'collect2'. You can chance the name of the files in which the words are "
    "collected at the button 'filenames' below in the dialog box. ";

// Each inner array holds the ids of one screen row in Row's order; named() folds the box and label
// ids into object names, and dialogButton() takes the word button's id.
const std::array<std::array<int, 6>, WordReview::kRows> opslagsdia::kRowIds = {{
    {122, 123, 112, 125, 126, 107},
    {101, 116, 104, 105, 106, 115},
    {103, 117, 118, 119, 120, 121},
    {128, 129, 130, 131, 132, 133},
    {110, 111, 124, 113, 114, 127},
    {134, 135, 136, 137, 138, 139},
    {140, 141, 142, 143, 144, 145},
    {151, 146, 147, 148, 149, 150},
    {157, 152, 153, 154, 155, 156},
    {163, 158, 159, 160, 161, 162},
}};

namespace {

// Names the widget from `kind` followed by the id, so "check" and 122 give "check122", and returns
// the same pointer so a widget can be created and named in one expression.
template <typename Widget>
Widget* named(Widget* w, const char* kind, int id) {
    w->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(id));
    return w;
}

}  // namespace

// The rows are created once; scrolling never rebuilds them, and only fill() changes their text,
// checks and visibility.
opslagsdia::opslagsdia(WordReview& review, SymBase* base, CollectFileNames& names,
                       std::string startDir, QWidget* parent)
    : QDialog(parent), review_(review), base_(base), names_(names), startDir_(std::move(startDir)) {
    setWindowTitle(QStringLiteral(
        "Se the words of the solution in this crossword - and collect those you want to delete."));
    setObjectName(QStringLiteral("opslagsdia7"));

    auto* grid = new QGridLayout;
    // The headings start in column 1 because column 0 holds the hidden box, which has no heading.
    const char* headers[] = {"Words (look up)", "relations", "collect1", "collect2", "position"};
    for (int c = 0; c < 5; ++c)
        grid->addWidget(new QLabel(QString::fromLatin1(headers[c]), this), 0, c + 1);
    for (int r = 0; r < WordReview::kRows; ++r) {
        const auto& ids = kRowIds[static_cast<std::size_t>(r)];
        Row& row = rows_[static_cast<std::size_t>(r)];
        row.hidden = named(new QCheckBox(this), "check", ids[0]);
        row.word = dialogButton(QString(), ids[1], this);
        row.word->setMinimumWidth(180);
        row.relations = named(new QLabel(this), "text", ids[2]);
        row.collect1 = named(new QCheckBox(this), "check", ids[3]);
        row.collect2 = named(new QCheckBox(this), "check", ids[4]);
        row.position = named(new QLabel(this), "text", ids[5]);
        // A row without a word keeps its place, so the scroll bar beside the rows keeps its
        // length on the last page.
        for (QWidget* w : std::initializer_list<QWidget*>{row.word, row.relations, row.collect1,
                                                          row.collect2, row.position}) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            w->setSizePolicy(policy);
        }
        // The marks go into the word the row shows, so scrolling keeps them.
        connect(row.hidden, &QCheckBox::toggled, this,
                [this, r](bool on) { review_.setSelected(r, on); });
        connect(row.collect1, &QCheckBox::toggled, this,
                [this, r](bool on) { review_.setCollect1(r, on); });
        connect(row.collect2, &QCheckBox::toggled, this,
                [this, r](bool on) { review_.setCollect2(r, on); });
        // The word is read from the review when the button is clicked, so after scrolling the same
        // button looks up the word now shown; without a base, or when LookUpWord returns false,
        // nothing opens.
        connect(row.word, &QPushButton::clicked, this, [this, r] {
            if (base_ == nullptr) return;
            if (base_->LookUpWord(review_.row(r).word.c_str())) openWordDialog(*base_, this);
        });
        grid->addWidget(row.hidden, r + 1, 0);
        grid->addWidget(row.word, r + 1, 1);
        grid->addWidget(row.relations, r + 1, 2);
        grid->addWidget(row.collect1, r + 1, 3);
        grid->addWidget(row.collect2, r + 1, 4);
        grid->addWidget(row.position, r + 1, 5);
    }
    scroll_ = named(new QScrollBar(Qt::Vertical, this), "scroll", 108);
    // The bar spans every row of the grid in column 6, beside the six columns of each row.
    grid->addWidget(scroll_, 1, 6, WordReview::kRows, 1);
    footer_ = named(new QLabel(this), "text", 109);

    auto* ok = dialogButton(QStringLiteral("OK"), 1, this);
    auto* cancel = dialogButton(QStringLiteral("Cancel"), 2, this);
    auto* help = dialogButton(QStringLiteral("Help"), 9, this);
    auto* fileNames = dialogButton(QStringLiteral("Filenames"), 164, this);
    // As the default button, OK is what Return reaches in the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [] { platform::showMessage(kReviewHelpText, "Help to check word in crossword"); });
    connect(fileNames, &QPushButton::clicked, this,
            [this] { defineCollectFileNames(names_, startDir_, this); });
    connect(scroll_, &QScrollBar::valueChanged, this, &opslagsdia::scrolled);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ok, cancel, help, fileNames}) buttons->addWidget(b);
    auto* layout = new QGridLayout(this);
    layout->addLayout(grid, 0, 0);
    layout->addWidget(footer_, 1, 0);
    layout->addLayout(buttons, 2, 0);
    fill();
    platform::makeRoomForTitle(*this);
}

void opslagsdia::fill() {
    // The range is set before the value so the value is not clamped to the bar's earlier range; a
    // page step of kRows makes a click in the trough move one whole page.
    scroll_->setRange(0, review_.scrollMaximum());
    scroll_->setPageStep(WordReview::kRows);
    scroll_->setValue(review_.top());
    for (int r = 0; r < WordReview::kRows; ++r) {
        const ReviewRow shown = review_.row(r);
        Row& row = rows_[static_cast<std::size_t>(r)];
        // Filling must not store back into the words.
        for (QCheckBox* box : {row.hidden, row.collect1, row.collect2}) box->blockSignals(true);
        row.hidden->setChecked(shown.selected);
        row.collect1->setChecked(shown.collect1);
        row.collect2->setChecked(shown.collect2);
        for (QCheckBox* box : {row.hidden, row.collect1, row.collect2}) box->blockSignals(false);
        // The word is converted from code page 1252, while relations, position and footer are
        // taken as UTF-8 by fromStdString.
        row.word->setText(platform::qtFromCp1252(shown.word));
        row.relations->setText(QString::fromStdString(shown.relations));
        row.position->setText(QString::fromStdString(shown.position));
        row.hidden->setVisible(false);  // kept with the word, never shown
        // A row past the last word is hidden but keeps its space, through the size policy set in
        // the constructor.
        for (QWidget* w : std::initializer_list<QWidget*>{row.word, row.relations, row.collect1,
                                                          row.collect2, row.position})
            w->setVisible(shown.visible);
    }
    footer_->setText(QString::fromStdString(review_.footer()));
}

// Runs on every change of the bar's value, including the one that fill() itself causes; returning
// when the value already equals review_.top() keeps that from looping back into fill().
void opslagsdia::scrolled(int position) {
    if (position == review_.top()) return;
    review_.scrollTo(position);
    fill();
}

}  // namespace words
