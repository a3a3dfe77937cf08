/*
 * Builds and runs the clue-square editor window. build() lays out every control at font-scaled
 * places and wires the buttons to the LedeEditor in editor_, mostly through act(), which runs an
 * editor action and then redraws the preview image. redraw() paints the working clue into preview_
 * and adds red marks for lines that run out of the square. PreviewArea shows that image and passes
 * left-button presses, moves and releases back to the dialog. An application-wide event filter
 * turns function keys and the right Ctrl key into command() calls. accept() builds the result,
 * asking first before it cuts a clue that is too long.
 */
#include "drawing/clue/tlededialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "drawing/clue/arrowpictures.h"
#include "drawing/clue/diaftast.h"
#include "drawing/clue/gadtdialog.h"
#include "drawing/clue/layoutstore.h"
#include "drawing/clue/uppercaseedit.h"
#include "drawing/clue/wordlookup.h"
#include "drawing/render/cluearrows.h"
#include "drawing/render/cluelayout.h"
#include "drawing/render/clueoverflow.h"
#include "drawing/render/gridarrows.h"
#include "drawing/render/qt/qtmeasuringsurface.h"
#include "drawing/render/qt/qtsurface.h"
#include "drawing/words/patternfield.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/qt/qtcp1252.h"

namespace clue {

namespace {

// Added to the width and height of both the image and the area, so the overflow marks drawn from
// size + 2 onward fit.
constexpr int kMarkRoom = 8;         // pixels right of and below the square for the marks
constexpr int kLayoutPauseMs = 500;  // after the layout dialog, before the layout is redrawn
constexpr unsigned kKeysymControlR = 0xFFE4;
constexpr unsigned kKeycodeControlR = 105;  // X11

// The right Ctrl key: the Ctrl key with the extended-key flag where the platform has one,
// told apart here by its key symbol or key code.
bool isRightControl(const QKeyEvent& key) {
    // Either native value alone is enough to mark the key as the right one; a Ctrl key that
    // matches neither gives false.
    return key.key() == Qt::Key_Control &&
           (key.nativeVirtualKey() == kKeysymControlR || key.nativeScanCode() == kKeycodeControlR);
}

// The dialog command of a key pressed in one of the editor's controls, or 0.
int commandOfKey(const QKeyEvent& key) {
    // F1 to F12 map in order onto consecutive values from kVirtualKeyF1, so F3 gives kVirtualKeyF1
    // + 2, which keyCommand turns into a command id.
    if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12)
        return keyCommand(kVirtualKeyF1 + (key.key() - Qt::Key_F1));
    // Any other key gives 0, which eventFilter passes on untouched.
    if (isRightControl(key)) return kLayoutDialogCommand;
    return 0;
}

}  // namespace

// The preview area: shows the dialog's preview image and hands the left button to it.
class PreviewArea : public QWidget {
public:
    // ClickFocus lets a click give the preview the focus, and the preview is a key control, so
    // function keys work there; it stays out of the tab chain.
    PreviewArea(TLedeDialog& dialog, QWidget* parent) : QWidget(parent), dialog_(dialog) {
        setFocusPolicy(Qt::ClickFocus);
        setObjectName(QStringLiteral("control151"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Drawn unscaled at the top left; the widget and the image are both size + kMarkRoom
        // square.
        painter.drawImage(0, 0, dialog_.previewImage());
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Only y is passed on; the editor maps it to a line.
        if (event->button() == Qt::LeftButton) dialog_.previewPress(y(event));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // buttons() holds every button that is down during the move, so this forwards moves only
        // while the left button is held.
        if (event->buttons() & Qt::LeftButton) dialog_.previewMove(y(event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) dialog_.previewRelease(y(event));
    }

private:
    // Rounds the floating-point position to whole pixels.
    static int y(const QMouseEvent* event) { return event->position().toPoint().y(); }
    // The dialog is this widget's Qt parent, so the reference stays valid for the widget's life.
    TLedeDialog& dialog_;
};

// The preview size comes from the font's text height, so the preview scales with the font;
// fromGrid_ is computed once here.
TLedeDialog::TLedeDialog(const document::Samling& grid, int column, int row,
                         const LedeServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      editor_(grid, column, row, LedeEditor::previewSizeFor(QFontMetrics(font()).height())),
      fromGrid_(render::arrowsFromGrid(grid, column, row)) {
    // Skipped when there is no layout store.
    if (services_.layouts) services_.layouts->readOnFirstOpening(services_.startDir);
    // The controls and keyControls_ are in place before the filter is installed, so the first key
    // event already finds them.
    build();
    // Ahead of the application's own filter, which takes F1 for the help.
    qApp->installEventFilter(this);
}

// Removing the filter stops qApp from calling into a destroyed dialog.
TLedeDialog::~TLedeDialog() { qApp->removeEventFilter(this); }

void TLedeDialog::build() {
    setWindowTitle(QStringLiteral("Edit Clue-square"));
    setObjectName(QStringLiteral("TLedeDialog3045"));
    // Places are pixels for a 16-pixel system font, scaled to the font in use.
    const int textHeight = QFontMetrics(font()).height();
    // Integer scaling truncates: with a text height of 20, px(55) is 55 * 20 / 16 = 68.
    const auto px = [textHeight](int v) { return v * textHeight / 16; };
    const auto place = [&](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(px(x), px(y), px(width), px(height));
    };
    const auto named = [](QWidget* w, int id) {
        w->setObjectName(QStringLiteral("control%1").arg(id));
        return w;
    };
    // autoDefault is off, so a focused button never becomes the default, and Return keeps going to
    // OK; every button is 26 design units tall.
    const auto button = [&](const char* text, int id, int x, int y, int width, auto slot) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        named(b, id);
        b->setAutoDefault(false);
        place(b, x, y, width, 26);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    const auto label = [&](const char* text, int x, int y, int width) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        place(l, x, y, width, 20);
        return l;
    };

    label("Clue:", 10, 12, 55);
    // The edit starts from the opening clue, converted from CP-1252.
    edit_ = new UpperCaseEdit(platform::qtFromCp1252(editor_.opening().textView()), this);
    named(edit_, 109);
    // This limit applies to the edit only; accept() checks the length again against the clue
    // square's own limit.
    edit_->setMaxLength(LedeEditor::kEditChars);
    place(edit_, 70, 10, 270, 24);
    // The preview follows the edit only through actions like this one, which pass editText() to
    // the editor.
    button("Update", 102, 345, 8, 75, [this] { act([this] { editor_.update(editText()); }); });

    label("Horiz:", 10, 52, 55);
    horizontal_ = new QLabel(platform::qtFromCp1252(editor_.horizontalWord()), this);
    named(horizontal_, 152);
    place(horizontal_, 70, 52, 200, 16);
    label("Vertic:", 10, 78, 55);
    vertical_ = new QLabel(platform::qtFromCp1252(editor_.verticalWord()), this);
    named(vertical_, 153);
    place(vertical_, 70, 78, 200, 16);
    // Each Search looks up the editor's current answer word at the time of the click.
    button("Search", 108, 275, 48, 60, [this] { lookUp(editor_.horizontalWord()); });
    button("Search", 120, 275, 74, 60, [this] { lookUp(editor_.verticalWord()); });

    solution_ = new QCheckBox(QStringLiteral("Solu. sq."), this);
    named(solution_, 343);
    // Any nonzero solutionSquare checks the box.
    solution_->setChecked(editor_.opening().solutionSquare != 0);
    place(solution_, 345, 48, 80, 24);
    auto* arrows = button("Arrows", 241, 345, 76, 75, [this] { insertArrow(); });
    // A click on it leaves the focus, and so the selection, in the clue edit.
    arrows->setFocusPolicy(Qt::TabFocus);
    auto* fromGrid =
        button("Arrows from grid", 242, 290, 104, 130, [this] { insertArrowsFromGrid(); });
    fromGrid->setFocusPolicy(Qt::TabFocus);
    // Disabled when the grid asks for no arrows, so this button never runs with an empty list.
    fromGrid->setEnabled(!fromGrid_.empty());
    fromGrid->setToolTip(fromGrid_.empty()
                             ? QStringLiteral("No word starts beside this square")
                             : QStringLiteral("Puts in the arrows %1")
                                   .arg(QString::fromStdString(render::arrowNames(fromGrid_))));

    // Runs kLines + 1 times and fills radios_, whose size is kLines + 1; index 0 is All and index
    // n is line n.
    for (int line = 0; line <= LedeEditor::kLines; ++line) {
        char text[16];
        if (line == 0)
            std::snprintf(text, sizeof text, "All");
        else
            std::snprintf(text, sizeof text, "%d.Line", line);
        radios_[line] = new QRadioButton(QString::fromLatin1(text), this);
        named(radios_[line], line == 0 ? 134 : 134 + line);
        place(radios_[line], 10, 112 + 24 * line, 80, 22);
        // Selects the line in the editor and moves the bar to the editor's scroll position for
        // that line.
        connect(radios_[line], &QRadioButton::clicked, this, [this, line] {
            editor_.selectLine(line);
            showScrollPosition();
        });
    }
    // Only the check mark is set here; editor_.selectLine is not called.
    radios_[1]->setChecked(true);

    button("Bigger", 112, 135, 115, 70, [this] { act([this] { editor_.bigger(); }); });
    button("Smaller", 110, 210, 115, 70, [this] { act([this] { editor_.smaller(); }); });
    auto* area = new PreviewArea(*this, this);
    previewArea_ = area;
    const int size = editor_.previewSize();
    // The area and image are sized in real pixels from previewSize, not through px, because that
    // size already comes from the font height.
    area->setGeometry(px(135), px(150), size + kMarkRoom, size + kMarkRoom);
    preview_ = QImage(size + kMarkRoom, size + kMarkRoom, QImage::Format_RGB32);
    // Filled so the image holds the window colour before any redraw.
    preview_.fill(palette().color(QPalette::Window));
    scroll_ = new QScrollBar(Qt::Vertical, this);
    named(scroll_, 104);
    scroll_->setRange(0, LedeEditor::kScrollMax);
    // Placed right of the marks' room with a 4-unit gap, and as tall as the square alone.
    scroll_->setGeometry(px(135) + size + kMarkRoom + px(4), px(150), px(16), size);
    connect(scroll_, &QScrollBar::actionTriggered, this, [this](int) {
        // The position the action moves to; the value follows after this signal.
        const int position = scroll_->sliderPosition();
        // The position is captured by value, and the action runs at once inside act.
        act([this, position] { editor_.scroll(position); });
    });
    // Sets the bar from the editor's position with signals blocked.
    showScrollPosition();

    // Converts the preview's real pixels back to design units so that place() scales them again:
    // with size 160, kMarkRoom 8 and a text height of 20, right = 135 + 168 * 16 / 20 + 30 = 135 +
    // 134 + 30 = 299.
    const int right = 135 + (size + kMarkRoom) * 16 / textHeight + 30;
    button("Wider", 121, right, 150, 90, [this] { act([this] { editor_.wider(); }); });
    button("Narrower", 113, right, 180, 90, [this] { act([this] { editor_.narrower(); }); });
    button("Start Width", 171, right, 210, 90, [this] { act([this] { editor_.startWidth(); }); });
    button("Reset", 119, right, 240, 90, [this] { act([this] { editor_.reset(); }); });
    button("Fit", 172, right, 270, 90, [this] { fit(); });
    // The same back-conversion gives the row under the preview, 6 units below it.
    const int below = 150 + (size + kMarkRoom) * 16 / textHeight + 6;
    button("Up", 111, 135, below, 70, [this] { act([this] { editor_.up(); }); });
    button("Down", 115, 210, below, 70, [this] { act([this] { editor_.down(); }); });

    // The look-up column starts at 430 or later, or 100 units right of the side buttons when the
    // preview is wide.
    const int lookUpX = std::max(430, right + 100);
    lookUpEdit_ = new QLineEdit(this);
    named(lookUpEdit_, 154);
    lookUpEdit_->setMaxLength(kLookUpChars);
    place(lookUpEdit_, lookUpX, 10, 150, 24);
    lookUpList_ = new QListWidget(this);
    lookUpList_->setObjectName(QStringLiteral("control154list"));
    place(lookUpList_, lookUpX, 34, 150, 146);
    // Choosing a synonym in the list copies it into the look-up edit.
    connect(lookUpList_, &QListWidget::currentTextChanged, this,
            [this](const QString& text) { lookUpEdit_->setText(text); });
    // A double click puts the synonym into the clue at the caret.
    connect(lookUpList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // insertRaised turns line breaks into spaces and raises the case, as it would for typed
        // text.
        edit_->insertRaised(item->text());
        edit_->setFocus();
    });
    button("S e a r c h", 251, lookUpX, 184, 150,
           [this] { lookUp(searchWordOf(platform::cp1252FromQt(lookUpEdit_->text()))); });
    lookUpText_ = new QPlainTextEdit(this);
    named(lookUpText_, 125);
    connect(lookUpText_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = lookUpText_->toPlainText();
        // Text within the limit is left alone. This also ends the recursion: setPlainText emits
        // textChanged again, this time with exactly the limit.
        if (text.size() <= kLookUpTextChars) return;
        lookUpText_->setPlainText(text.left(kLookUpTextChars));
        // setPlainText puts the caret at the start, so it is moved back to the end.
        lookUpText_->moveCursor(QTextCursor::End);
    });
    place(lookUpText_, lookUpX, 214, 150, 120);

    // Beside "S e a r c h": the words of a pattern; a double click puts one into the clue.
    const int patternX = lookUpX + 160;
    label("Pattern:", patternX, 164, 120);
    patternField_ = new words::PatternField(services_.wordBase, this);
    place(patternField_, patternX, 185, 130, 190);
    connect(patternField_, &words::PatternField::wordChosen, this, [this](const QString& word) {
        edit_->insertRaised(word);
        edit_->setFocus();
    });

    // Calls the overridden accept(), which may refuse and keep the dialog open.
    auto* ok = button("  OK  ", 1, lookUpX, 344, 70, [this] { accept(); });
    ok->setDefault(true);
    auto* cancel = button("Cancel", 2, lookUpX + 80, 344, 70, [this] { reject(); });
    // The width ends 140 units past the pattern column; the height is 384 units or the bottom row
    // plus 36, whichever is more.
    setFixedSize(px(patternX + 140), std::max(px(384), px(below + 36)));

    // Function keys in these widgets, the radios and the buttons listed below become commands;
    // eventFilter swallows them in any other widget of the dialog.
    keyControls_ = {edit_,
                    solution_,
                    scroll_,
                    lookUpEdit_,
                    lookUpList_,
                    lookUpText_,
                    previewArea_,
                    patternField_->edit(),
                    patternField_->list()};
    for (QRadioButton* r : radios_) keyControls_.insert(r);
    // findChildren searches recursively, so buttons inside child widgets are included.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // Arrows and Cancel are left out, so function keys there reach the in-editor branch of
        // eventFilter and do nothing.
        if (b != arrows && b != cancel) keyControls_.insert(b);
    }
    edit_->setFocus();
}

// The edit's text as CP-1252 bytes, the form every editor call takes.
std::string TLedeDialog::editText() const { return platform::cp1252FromQt(edit_->text()); }

template <typename Action>
void TLedeDialog::act(Action action) {
    // The action runs before the redraw, so the preview shows the editor's state after the action.
    action();
    redraw();
}

// With clearFirst, the image is refilled and the square outlined; without it, the layout is drawn
// over what is already there.
void TLedeDialog::redraw(bool clearFirst) {
    const int size = editor_.previewSize();
    QPainter painter(&preview_);
    if (clearFirst) {
        preview_.fill(palette().color(QPalette::Window));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        // The outline uses size - 1 because a 1-pixel pen makes drawRect cover one more pixel to
        // the right and below.
        painter.drawRect(0, 0, size - 1, size - 1);
    }
    // Text and arrows that run out of the square stay inside it; only the marks go beside.
    painter.setClipRect(0, 0, size, size);
    render::QtSurface surface(painter, render::Rect{0, 0, size, size});
    surface.SetTransparentText();
    surface.SelectWhiteBrush();
    surface.SetTextColor(render::kBlack);
    // The same size and trailing arguments go to findClueOverflow below, so both work from the
    // same layout.
    render::LayOutClue(editor_.working(), surface, *services_.settings, *services_.clueFont, size,
                       2, 2);
    // Lines that run out of the square get a thin red mark beside them, here only.
    painter.setClipping(false);
    const QColor red(220, 0, 0);
    // Overflow is found with the same surface and arguments as the layout, so each mark matches
    // what was just drawn.
    for (const render::LineOverflow& o : render::findClueOverflow(
             editor_.working(), surface, *services_.settings, *services_.clueFont, size, 2, 2,
             render::Rect{0, 0, size, size})) {
        if (o.edge == render::LineOverflow::Edge::Right) {
            const int top = std::clamp(o.top, 0, size);
            // The mark is at least 2 pixels tall and stays inside the image: with size 160, top
            // 150 and height 20, bottom is clamp(170, 152, 168) = 168.
            const int bottom = std::clamp(o.top + std::max(o.height, 2), top + 2, size + kMarkRoom);
            painter.fillRect(QRect(size + 2, top, 3, bottom - top), red);
        } else {
            // Every other edge is marked by one 3-pixel bar under the whole square.
            painter.fillRect(QRect(2, size + 2, size - 4, 3), red);
        }
    }
    // Painting on the image ends before the area is asked to repaint.
    painter.end();
    previewArea_->update();
}

void TLedeDialog::showScrollPosition() {
    // With signals blocked, setting the value emits nothing; only user actions on the bar move the
    // editor.
    const QSignalBlocker quiet(scroll_);
    scroll_->setValue(editor_.scrollPosition());
}

void TLedeDialog::selectRadio(int line) {
    radios_[line]->setChecked(true);
    showScrollPosition();
}

// The editor gets the current edit text and returns the line under y, and the matching radio is
// checked.
void TLedeDialog::previewPress(int y) {
    pressed_ = true;
    selectRadio(editor_.previewClick(editText(), y));
    redraw();
}

void TLedeDialog::previewMove(int y) {
    // Ignored unless a press began in the preview.
    if (!pressed_) return;
    if (!editor_.dragging()) {
        // The first move after a press only starts the drag; later moves drag to the new y and
        // redraw.
        editor_.dragStart(y);
        return;
    }
    editor_.dragTo(y, editText());
    redraw();
}

void TLedeDialog::previewRelease(int y) {
    if (!pressed_) return;
    pressed_ = false;
    // pressed_ is cleared first, so a stray second release is ignored.
    editor_.endClick(y, editText());
    redraw();
}

void TLedeDialog::insertArrow() {
    // The chooser takes the focus, and the edit may drop its selection with it.
    const int length = static_cast<int>(edit_->selectedText().size());
    // With no selection, start is the caret and length is 0, so setSelection below just places the
    // caret and the markup goes in there.
    const int start = length ? edit_->selectionStart() : edit_->cursorPosition();
    GadTDialog chooser(*services_.settings, *services_.clueFont, this, fromGrid_);
    const std::string_view markup = arrowMarkup(chooser.exec());
    // Empty markup for the chooser's result leaves the edit and the preview untouched.
    if (markup.empty()) return;
    // Restores the selection saved before the chooser, so insert replaces it.
    edit_->setSelection(start, length);
    edit_->insert(platform::qtFromCp1252(markup));
    act([this] { editor_.update(editText()); });
}

void TLedeDialog::insertArrowsFromGrid() {
    const std::string text = render::withArrows(editText(), fromGrid_);
    // When the text already carries the arrows, the editor is only updated with it.
    if (text == editText()) return act([this] { editor_.update(editText()); });
    // As one edit of the field, so that its undo takes it back.
    edit_->selectAll();
    edit_->insert(platform::qtFromCp1252(text));
    // A right-then-down arrow went to the end of the text, and the layout lifts it by two thirds
    // of the square: after a short clue, above the square. It goes below the first clue, as Fit
    // puts it.
    render::QtMeasuringSurface measuring;
    // Captures by reference; measuring lives until act returns.
    act([&] {
        editor_.placeLiftedArrows(
            editText(), measuring.surface(), *services_.settings, *services_.clueFont,
            LedeEditor::fitPlace(services_.windowSquare, editor_.previewSize()));
    });
}

// Measures at the window's square size through fitPlace.
void TLedeDialog::fit() {
    render::QtMeasuringSurface measuring;
    const render::ClueFit fitted =
        editor_.fit(editText(), measuring.surface(), *services_.settings, *services_.clueFont,
                    LedeEditor::fitPlace(services_.windowSquare, editor_.previewSize()));
    // The scroll bar and preview are brought up to date before any refusal message, so the preview
    // shows the result under the message.
    showScrollPosition();
    redraw();
    if (!fitted.fitted)
        platform::showMessage(render::refusalText(fitted), "Edit Clue-square",
                              platform::Icon::Exclamation);
}

// The result is passed to the store whether or not the dialog was accepted.
void TLedeDialog::openLayoutDialog() {
    DiaFTast layouts(this);
    const int result = layouts.exec();
    if (services_.layouts)
        services_.layouts->takeLayoutDialogResult(result, editor_.working(), services_.startDir);
    // The redraw waits kLayoutPauseMs and draws over the current image without clearing it.
    QTimer::singleShot(kLayoutPauseMs, this, [this] { redraw(false); });
}

void TLedeDialog::command(int id) {
    // The layout-dialog command is handled first. Any other id needs both a slot and a layout
    // store, or nothing happens.
    if (id == kLayoutDialogCommand) {
        openLayoutDialog();
        return;
    }
    const auto slot = slotOfCommand(id);
    if (!slot || !services_.layouts) return;
    act([this, slot] { editor_.applySlot(*services_.layouts, *slot, editText()); });
}

void TLedeDialog::lookUp(const std::string& word) {
    // Cleared first, so each look-up shows only its own synonyms.
    lookUpList_->clear();
    const WordLookup found = lookUpEntry(services_.wordBase, word);
    for (const std::string& s : found.synonyms) lookUpList_->addItem(platform::qtFromCp1252(s));
    // CRLF pairs become plain line breaks for the text box.
    lookUpText_->setPlainText(
        platform::qtFromCp1252(found.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lookUpEdit_->setText(platform::qtFromCp1252(found.word));
}

void TLedeDialog::accept() {
    LedeTrans taken = LedeEditor::ok(editText(), solution_->isChecked());
    // Only a clue that would be cut asks; the limit shown is kClueTextSize - 1.
    if (cutsClueText(taken)) {
        char text[300];
        std::snprintf(text, sizeof text,
                      "The clue text has %d characters, but a clue square holds at most %d; the "
                      "rest would be lost.\n\nCut the text to its first %d characters?\n(No "
                      "goes back to the editor.)",
                      static_cast<int>(taken.textView().size()), document::kClueTextSize - 1,
                      document::kClueTextSize - 1);
        // Any answer but Yes keeps the dialog open with the focus back in the clue edit and
        // result_ unchanged.
        if (platform::showMessage(text, "Edit Clue-square", platform::Icon::Exclamation,
                                  platform::Buttons::YesNo) != platform::Answer::Yes) {
            edit_->setFocus();
            return;
        }
    }
    // result_ is set only on the accepted path, before QDialog::accept closes the dialog.
    result_ = taken;
    QDialog::accept();
}

bool TLedeDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    // Both KeyPress and ShortcutOverride are examined; every other event passes through.
    if (!press && event->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    const int id = commandOfKey(*static_cast<QKeyEvent*>(event));
    if (id == 0) return QDialog::eventFilter(watched, event);
    if (!keyControls_.contains(watched)) {
        // The function keys are the layouts' throughout the editor: in "Arrows" and "Cancel"
        // they do nothing, and F1 never reaches the program's help.
        auto* widget = qobject_cast<QWidget*>(watched);
        // A widget counts as in the editor when it is the dialog or one of its descendants; events
        // of other windows pass through.
        const bool inEditor = widget && (widget == this || isAncestorOf(widget));
        // Inside the editor but outside the key controls, function keys are swallowed, while the
        // right Ctrl key passes on.
        if (inEditor && id != kLayoutDialogCommand) {
            event->accept();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    // Accepting ShortcutOverride claims the key from any shortcut, so the KeyPress that follows
    // comes back here.
    if (!press) {
        // The key is the control's, not a shortcut's.
        event->accept();
        return true;
    }
    // Runs the command and consumes the press, so the control never sees it.
    command(id);
    return true;
}

}  // namespace clue
