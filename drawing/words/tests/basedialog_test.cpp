// The word dialog's window: typing, buttons and what reaches the base.
#include "drawing/words/basedialog.h"

#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "drawing/words/tests/wordbasefixture.h"
#include "platform/messages.h"

namespace words {
namespace {

class WordDialogWindow : public testing::WordBaseInWorkingDirectory {
protected:
    static void click(QDialog& d, int id) {
        // Buttons are found by the object name "button" plus their resource id. The tests below
        // use 127 to search, 108 to add a synonym, 105 to delete one, 210 to save, 141 to delete
        // the word and 142 to browse on.
        auto* b = d.findChild<QPushButton*>(QStringLiteral("button%1").arg(id));
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    platform::MessageRecorder recorder;
    platform::ScopedMessageService useRecorder{recorder};
};

TEST_F(WordDialogWindow, TypedWordIsUpperCaseSearchShowsItAndSaveStoresTheEdits) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    SymBase base;
    BASESTRUCT hund = testing::record("HUND", {"VOVSE"});
    ASSERT_EQ(Base_Save(&hund), 1);

    BaseDialog dialog(base, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Correct and add word in the word database");
    auto* word = dialog.findChild<QLineEdit*>();
    auto* synonyms = dialog.findChild<QComboBox*>();
    ASSERT_TRUE(word && synonyms);
    QTest::keyClicks(word, "hund");
    EXPECT_EQ(word->text(), "HUND");
    click(dialog, 127);
    ASSERT_EQ(synonyms->count(), 1);
    EXPECT_EQ(synonyms->itemText(0), "VOVSE");

    // The trailing " 5" is split off on save: the base gets the text without it and code 5, and
    // the sorted list puts the new synonym before VOVSE.
    synonyms->setEditText(QString::fromUtf8("KØTER 5"));
    click(dialog, 108);
    EXPECT_EQ(synonyms->count(), 2);
    const auto edits = dialog.findChildren<QPlainTextEdit*>();
    ASSERT_EQ(edits.size(), 2);
    // The line break typed as \n reaches the base as \r\n, as the load after the save shows.
    edits[0]->setPlainText("Barks.\nLoudly.");
    click(dialog, 210);
    // An empty recorder means the save raised no message box.
    EXPECT_TRUE(recorder.shown.empty());

    BASESTRUCT back = testing::record("HUND");
    ASSERT_EQ(Base_Load(&back), 1);
    EXPECT_STREQ(back.synonyms[0].text, "K\xD8TER");
    EXPECT_EQ(back.synonyms[0].code, 5);
    EXPECT_STREQ(back.synonyms[1].text, "VOVSE");
    EXPECT_STREQ(back.text, "Barks.\r\nLoudly.");

    click(dialog, 142);  // past the last entry: empty
    EXPECT_EQ(word->text(), "");
    EXPECT_EQ(synonyms->count(), 0);
}

TEST_F(WordDialogWindow, PatternListFollowsSavesAndDeletesAndADoubleClickLooksAWordUp) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    SymBase base;
    for (const char* word : {"HUND", "HAND"}) {
        BASESTRUCT r = testing::record(word, {"X"});
        ASSERT_EQ(Base_Save(&r), 1);
    }
    BaseDialog dialog(base, nullptr);
    auto* word = dialog.findChild<QLineEdit*>();
    auto* pattern = dialog.findChild<QLineEdit*>(QStringLiteral("patternEdit"));
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("patternList"));
    ASSERT_TRUE(word && pattern && list);
    // Typing the pattern fills the list at once, and H*D matches both saved words.
    QTest::keyClicks(pattern, "H*D");
    ASSERT_EQ(list->count(), 2);

    // A word saved or deleted in the dialog shows in the list at once.
    pattern->setText("H?ND");
    word->setText("HIND");
    click(dialog, 210);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), "HIND");

    const QPoint item = list->visualItemRect(list->item(2)).center();
    // The single click selects the item before the double click, which looks its word up and fills
    // the synonyms.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
    EXPECT_EQ(word->text(), "HUND");
    auto* synonyms = dialog.findChild<QComboBox*>();
    ASSERT_EQ(synonyms->count(), 1) << "the entry was looked up";
    EXPECT_EQ(synonyms->itemText(0), "X");

    // The delete asks first; the queued Yes is its answer, and the list then drops HUND.
    recorder.answers.push_back(platform::Answer::Yes);
    click(dialog, 141);  // deletes HUND after asking
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "HIND");
}

TEST_F(WordDialogWindow, AddAndDeleteActOnWhatWasTypedNotOnAListedSynonymItBegins) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    SymBase base;
    BASESTRUCT kat = testing::record("KAT", {"CANID", "kat", "MIS"});
    ASSERT_EQ(Base_Save(&kat), 1);
    base.LookUpWord("KAT");
    BaseDialog dialog(base, nullptr);
    auto* synonyms = dialog.findChild<QComboBox*>();
    ASSERT_TRUE(synonyms);
    // Completion happens as it does for the user: in a shown, active window, the edit focused.
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    synonyms->lineEdit()->setFocus();
    // items joins the combo box's entries with commas, in their shown order.
    const auto items = [synonyms] {
        QStringList list;
        for (int i = 0; i < synonyms->count(); ++i) list << synonyms->itemText(i);
        return list.join(',').toStdString();
    };
    const auto type = [synonyms](const char* text, bool enter) {
        synonyms->lineEdit()->clear();
        QTest::keyClicks(synonyms->lineEdit(), text);
        if (enter) QTest::keyClick(synonyms->lineEdit(), Qt::Key_Return);
    };
    // "CAN" begins the listed "CANID" and "ka" begins "kat". Completion could offer the listed
    // word, but the add takes only what was typed, so both typed texts join the list beside the
    // words they begin.
    type("CAN", false);
    click(dialog, 108);
    type("ka", false);
    click(dialog, 108);
    type("KAT", true);  // Return in the edit must not pick the listed "kat" either
    click(dialog, 108);
    EXPECT_EQ(items(), "CAN,CANID,ka,KAT,kat,MIS");

    // The two Yes answers are one for each delete. The question is asked for "mi" as well, and in
    // both cases its text is the typed text.
    recorder.answers = {platform::Answer::Yes, platform::Answer::Yes};
    type("CAN", false);
    click(dialog, 105);
    type("mi", false);  // no such item: nothing goes
    click(dialog, 105);
    EXPECT_EQ(items(), "CANID,ka,KAT,kat,MIS");
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].text, "CAN");
    EXPECT_EQ(recorder.shown[1].text, "mi");
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(WordDialogWindow, SaveWaitingForAnotherProgramsLockShowsTheBusyCursorAndStaysPainted) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    SymBase base;
    BaseDialog dialog(base, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    PaintCounter painted;
    dialog.installEventFilter(&painted);
    dialog.findChild<QLineEdit*>()->setText("HUND");

    // A second connection takes a write lock with BEGIN IMMEDIATE, so the dialog's save has to
    // wait for it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file("xwords.dat").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Timers run while the save waits: one looks at the window, a later one ends the lock.
    int paintsBefore = -1;
    bool busyCursor = false;
    // At 300 ms the save is still waiting: the cursor is checked and a repaint is asked for, and
    // that repaint is only counted if events run during the wait.
    QTimer::singleShot(300, [&] {
        busyCursor = QGuiApplication::overrideCursor() &&
                     QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        paintsBefore = painted.paints;
        dialog.update();
    });
    int paintsWhileWaiting = -1;
    // At 900 ms the paints so far are read, and ROLLBACK frees the lock so the save can finish.
    QTimer::singleShot(900, [&] {
        paintsWhileWaiting = painted.paints;
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    // click returns only after the save, so both timers have run before the checks below read
    // their values; paintsBefore still at -1 would mean the save never waited.
    click(dialog, 210);
    EXPECT_TRUE(busyCursor);
    EXPECT_GE(paintsBefore, 0) << "the save did not wait";
    EXPECT_GT(paintsWhileWaiting, paintsBefore) << "the window was not painted while waiting";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor is back";
    EXPECT_TRUE(recorder.shown.empty());
    BASESTRUCT back = testing::record("HUND");
    EXPECT_EQ(Base_Load(&back), 1) << "saved once the lock was gone";
    sqlite3_close(other);
}

}  // namespace
}  // namespace words
