// The real pages, headless: they show the wizard's state and forward the user's actions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "platform/messages.h"
#include "platform/qt/qtcp1252.h"
#include "platform/qt/qtmessages.h"
#include "setup/common/languages.h"
#include "setup/common/wizardmessages.h"
#include "setup/wizard/pages/setupwizardwindow.h"
#include "setup/wizard/pages/shownpath.h"
#include "setup/wizard/pages/textlines.h"
#include "setup/wizard/pages/tfrmbackground.h"
#include "setup/wizard/pages/tfrmchoosedir.h"
#include "setup/wizard/pages/tfrmcustomsetup.h"
#include "setup/wizard/pages/tfrmdestination.h"
#include "setup/wizard/pages/tfrmexit.h"
#include "setup/wizard/pages/tfrmfolder.h"
#include "setup/wizard/pages/tfrmgermandlg.h"
#include "setup/wizard/pages/tfrmsetuptype.h"
#include "setup/wizard/pages/tfrmstartcopying.h"
#include "setup/wizard/tests/fakesystem.h"

namespace wizard::pages {
namespace {

using testing::FakeCopying;
using testing::FakeSystem;

// Evaluated once, before any test. In the German build the tests expect Next on the welcome page
// to lead straight to the setup type, so the destination and program-group steps are skipped
// below.
const bool germanBuild = knownLanguage(UiLanguage) == German;

// Made by main(): a QApplication that outlives main() crashes in Qt's exit handlers.
QApplication& application() { return *static_cast<QApplication*>(QApplication::instance()); }

// Members are built in declaration order, so the application exists before any widget and the
// wizard exists before its window. Members are destroyed in reverse order, so the scoped message
// service goes before the recorder it was given.
class PagesTest : public ::testing::Test {
protected:
    // Unchecked cast: the caller must name the page's real class.
    template <typename T>
    T* page(Page p) {
        return static_cast<T*>(window.page(p));
    }
    // Outside the German build, Next on the welcome page reaches the destination. One more Next
    // followed by Back then lands on the setup type page, which the assertion checks.
    void toSetupType() {
        window.start();
        window.next();
        if (!germanBuild) {
            window.next();
            window.back();
        }
        ASSERT_EQ(wizard.current(), Page::SetupType);
    }

    QApplication& app = application();  // before any widget
    FakeSystem system;
    Wizard wizard{system};
    SetupWizardWindow window{wizard};
    platform::MessageRecorder recorder;
    platform::ScopedMessageService scoped{recorder};
};

TEST_F(PagesTest, ButtonsFollowTheFlowAndPagesKeepTheirState) {
    window.start();
    const WizardTexts& t = uiTexts();
    // Captions are kept as code-page text and converted for Qt, so the comparison uses the same
    // conversion.
    EXPECT_EQ(window.windowTitle(), platform::qtFromCp1252(t.welcome.caption));
    EXPECT_EQ(window.page(Page::Welcome)->textArea->toPlainText(), joinLines(t.welcome.lines));
    // The first page has no step to go back to.
    EXPECT_TRUE(window.page(Page::Welcome)->backButton->isHidden());
    window.page(Page::Welcome)->nextButton->click();

    if (!germanBuild) {
        auto* destination = page<TfrmDestination>(Page::Destination);
        EXPECT_EQ(window.windowTitle(), platform::qtFromCp1252(t.destination.caption));
        EXPECT_EQ(destination->destinationLabel->text(), qtFromNative(wizard.shortDestination()));
        destination->nextButton->click();
        auto* folder = page<TfrmFolder>(Page::ProgramGroup);
        // The fake system's default groups give two rows. Double-clicking the second row copies
        // its name into the field.
        ASSERT_EQ(folder->programFolderList->count(), 2);
        folder->programFolderList->setCurrentRow(1);
        // The signal is emitted directly instead of simulating a mouse click. The current row is
        // set first so that selection and signal agree.
        emit folder->programFolderList->itemDoubleClicked(folder->programFolderList->item(1));
        EXPECT_EQ(folder->programFolderEdit->text(), "Games");
        folder->backButton->click();
    }

    auto* setupType = page<TfrmSetupType>(Page::SetupType);
    ASSERT_EQ(wizard.current(), Page::SetupType);
    EXPECT_TRUE(setupType->typeButtons[0]->isChecked());
    // The first type is checked by default and needs 271 Mb. With the enough-space text shown, the
    // fake system's free space covers that.
    EXPECT_EQ(setupType->neededLabel->text(), "271 Mb");
    EXPECT_EQ(setupType->availableLabel->text(), platform::qtFromCp1252(t.enough));
    // The value column starts 5 pixels right of the end of the wider caption, so both values line
    // up whatever the translated caption widths. For example, captions at x 10 with widths 80 and
    // 95 put the needed value at x 110.
    EXPECT_EQ(
        setupType->neededLabel->x(),
        setupType->neededCaption->x() +
            std::max(setupType->neededCaption->width(), setupType->availableCaption->width()) + 5);
    // The third type needs 186 Mb. The second type, chosen next, is the one that leads to the
    // custom page.
    setupType->typeButtons[2]->click();
    EXPECT_EQ(setupType->neededLabel->text(), "186 Mb");
    setupType->typeButtons[1]->click();
    setupType->nextButton->click();

    auto* custom = page<TfrmCustomSetup>(Page::Custom);
    ASSERT_EQ(wizard.current(), Page::Custom);
    // Each language box offers four entries and starts on the first.
    for (QComboBox* box : custom->languageBoxes) {
        ASSERT_EQ(box->count(), 4);
        EXPECT_EQ(box->currentIndex(), 0);
    }
    // A choice in the generator's help box is copied to the generator's main box and both drawing
    // boxes. The solver's box keeps its own choice.
    emit custom->languageBoxes[static_cast<int>(LanguageBox::GeneratorHelp)]->activated(2);
    for (LanguageBox box :
         {LanguageBox::GeneratorMain, LanguageBox::DrawingMain, LanguageBox::DrawingHelp}) {
        EXPECT_EQ(custom->languageBoxes[static_cast<int>(box)]->currentIndex(), 2);
    }
    EXPECT_EQ(custom->languageBoxes[static_cast<int>(LanguageBox::SolverMain)]->currentIndex(), 0);
    // Unticking the generator disables its group and its language boxes, and the needed space
    // drops to 251 Mb.
    custom->generatorBox->click();
    EXPECT_FALSE(custom->generatorGroup->isEnabled());
    EXPECT_FALSE(custom->languageBoxes[static_cast<int>(LanguageBox::GeneratorMain)]->isEnabled());
    EXPECT_EQ(custom->neededLabel->text(), "251 Mb");
    custom->backButton->click();

    EXPECT_EQ(wizard.current(), Page::SetupType);
    EXPECT_TRUE(setupType->typeButtons[1]->isChecked());
    setupType->nextButton->click();
    EXPECT_FALSE(custom->generatorBox->isChecked());  // the ticks stay between visits
    EXPECT_EQ(custom->languageBoxes[static_cast<int>(LanguageBox::DrawingHelp)]->currentIndex(), 2);
}

// Enter always goes forward: on every page Next (Finish on the last) is the default button and
// has the focus, in the active window, also after Back and in the program-group field.
TEST_F(PagesTest, EnterGoesForwardOnEveryPage) {
    // With a copying step set, the summary's Next is enabled, so Return can get past it.
    FakeCopying copying;
    wizard.setCopyingStep(&copying);
    // Checks three things: Next is the default button, the window's focus is on Next, and the
    // window is the active one. Activation comes from the window system asynchronously, so it is
    // polled with qWaitFor.
    auto expectNextFocused = [&](const char* where) {
        TfrmMain* shown = window.page(wizard.current());
        EXPECT_TRUE(shown->nextButton->isDefault()) << where;
        EXPECT_EQ(window.focusWidget(), shown->nextButton) << where;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QGuiApplication::focusWindow() == window.windowHandle();
        })) << where;
    };
    window.start();
    expectNextFocused("welcome");
    // The focus widget is Next, so Return on it is the forward step under test.
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    EXPECT_NE(wizard.current(), Page::Welcome);
    expectNextFocused("second page");
    // Browse, from the keyboard: after the chooser the focus is back on Next, not on Browse.
    int browsed = 0;
    // Replaces the real chooser with a counter, so Browse returns at once and only the focus
    // afterwards is tested.
    window.setBrowse([&] { ++browsed; });
    auto* browsing = page<TfrmDestination>(wizard.current());
    browsing->browseButton->setFocus();
    // Space presses a focused button. The check that follows requires the focus to return to Next,
    // not stay on Browse.
    QTest::keyClick(browsing->browseButton, Qt::Key_Space);
    EXPECT_EQ(browsed, 1);
    expectNextFocused("after the chooser");
    if (!germanBuild) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);  // to the program group
        window.back();
        expectNextFocused("setup type after Back");
    }
    ASSERT_EQ(wizard.current(), Page::SetupType);
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(wizard.current(), Page::ProgramGroup);
    expectNextFocused("program group");
    auto* folder = page<TfrmFolder>(Page::ProgramGroup);
    folder->programFolderEdit->setFocus();
    // A typed letter makes the field differ from the listed group. The comparison after Return
    // shows that the typed field, not a list selection, became the choice.
    QTest::keyClicks(folder->programFolderEdit, "X");
    QTest::keyClick(folder->programFolderEdit, Qt::Key_Return);
    ASSERT_EQ(wizard.current(), Page::Summary);
    EXPECT_EQ(wizard.choices().programFolder, wizard.programFolderField());
    expectNextFocused("summary");
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    ASSERT_EQ(wizard.current(), Page::Complete);
    // Leaving the summary runs the copying step exactly once.
    EXPECT_EQ(copying.runs, 1);
    expectNextFocused("completion");
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(wizard.finished());
}

// A window manager may minimise a page whatever its hints say (and the backdrop with it): both
// come back by themselves.
TEST_F(PagesTest, MinimisedWindowsComeBack) {
    // The backdrop is shown before the wizard, as it is behind the pages. Each window is minimised
    // in turn and must restore itself within 2000 ms.
    TfrmBackground backdrop;
    backdrop.show();
    window.start();
    for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&backdrop)}) {
        shown->setWindowState(shown->windowState() | Qt::WindowMinimized);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown->isMinimized(); }, 2000))
            << shown->objectName().toStdString();
    }
}

// The pixel at (5, 60) lies in the title panel and the one five pixels above the bottom edge lies
// below it. Both must be navy (0, 0, 128). The height check keeps both points inside the image.
TEST(Backdrop, NavyBehindThePagesAndTitledWithTheApplicationTitle) {
    application();
    TfrmBackground backdrop;
    backdrop.show();
    const QImage shot = backdrop.grab().toImage();
    ASSERT_GT(shot.height(), 200);
    EXPECT_EQ(shot.pixelColor(5, 60), QColor(0, 0, 128)) << "title panel";
    EXPECT_EQ(shot.pixelColor(5, shot.height() - 5), QColor(0, 0, 128)) << "below the panel";
    // The toolkit's application display name stays unset: it would be appended to captions.
    EXPECT_EQ(backdrop.windowTitle(), platform::qtFromCp1252(uiTexts().applicationTitle));
    EXPECT_TRUE(QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
}

TEST_F(PagesTest, EscapeAsksTheCancelDialog) {
    int asked = 0;
    bool leave = false;
    // Stands in for the cancel dialog: it counts questions and answers with whatever leave holds
    // at that moment.
    window.setExitQuestion([&] {
        ++asked;
        return leave;
    });
    int ended = 0;
    QObject::connect(&window, &SetupWizardWindow::ended, [&] { ++ended; });
    window.start();
    // Escape asks the question, and a no answer leaves the wizard running.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(wizard.ended());
    // The welcome page refuses to close.
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(wizard.ended());

    leave = true;
    // With a yes answer, Cancel ends the wizard without finishing it, and the ended signal fires
    // exactly once.
    window.page(Page::Welcome)->cancelButton->click();
    EXPECT_TRUE(wizard.ended());
    EXPECT_FALSE(wizard.finished());
    EXPECT_EQ(ended, 1);
}

// askExit blocks in the dialog's own event loop until the dialog closes. Each zero-delay timer is
// queued first, so it runs inside that loop and performs one way of leaving. Escape and the exit
// button answer true. The close box and Resume answer false.
TEST_F(PagesTest, CancelDialogEscapeLeavesAndCloseBoxResumes) {
    TfrmExit dialog;
    EXPECT_EQ(dialog.windowTitle(), platform::qtFromCp1252(uiTexts().exitDialog.caption));
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_TRUE(dialog.askExit());
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
    EXPECT_FALSE(dialog.askExit());
    QTimer::singleShot(0, &dialog, [&] { dialog.resumeButton->click(); });
    EXPECT_FALSE(dialog.askExit());
    QTimer::singleShot(0, &dialog, [&] { dialog.exitButton->click(); });
    EXPECT_TRUE(dialog.askExit());
}

// Only the yes button answers true. Escape and the close box both answer false.
TEST_F(PagesTest, GermanDialogYesOnlyWithJa) {
    TfrmGermanDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Best\u00e4tigung"));
    QTimer::singleShot(0, &dialog, [&] { dialog.yesButton->click(); });
    // The question is passed as code-page bytes, and the area shows it converted. The expected
    // text is written with Unicode escapes.
    EXPECT_TRUE(dialog.ask("W\xF6rterbuch?"));
    EXPECT_EQ(dialog.textArea->toPlainText(), QString::fromUtf8("W\u00f6rterbuch?"));
    QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(dialog.ask("?"));
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
    EXPECT_FALSE(dialog.ask("?"));
}

TEST_F(PagesTest, SummaryShowsTheChoicesAndHandsOver) {
    toSetupType();
    // Two more steps from the setup type, through the program group, reach the summary.
    window.next();
    window.next();
    auto* summary = page<TfrmStartCopying>(Page::Summary);
    ASSERT_EQ(wizard.current(), Page::Summary);
    EXPECT_EQ(summary->settingsBox->toPlainText(), joinUtf8Lines(wizard.summaryLines()));
    // No copying step has been set yet, so the summary cannot hand over.
    EXPECT_FALSE(summary->nextButton->isEnabled());

    FakeCopying copying;
    wizard.setCopyingStep(&copying);
    // Back and Next re-enter the summary, and only after that re-entry is Next expected to be
    // enabled.
    window.back();
    window.next();
    ASSERT_TRUE(summary->nextButton->isEnabled());
    summary->nextButton->click();
    EXPECT_EQ(copying.runs, 1);
    ASSERT_EQ(wizard.current(), Page::Complete);
    EXPECT_EQ(window.windowTitle(), platform::qtFromCp1252(uiTexts().complete.caption));
    QTest::keyClick(&window, Qt::Key_Escape);  // no Cancel here
    EXPECT_FALSE(wizard.ended());
    window.close();  // closing the completion window is Finish
    EXPECT_TRUE(wizard.finished());
}

// The overwrite question's box, as the program sets it up: caption and buttons in the build
// language, and the No button answers no.
TEST(QuestionBox, SpeaksTheBuildLanguage) {
    application();
    const WizardTexts& t = uiTexts();
    platform::QtMessages boxes;
    boxes.setButtonText(platform::Answer::Yes, t.yes);
    boxes.setButtonText(platform::Answer::No, t.no);
    platform::ScopedMessageService scoped(boxes);
    QString caption;
    QStringList words;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        for (QAbstractButton* button : box->buttons()) words << button->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(confirm("Overwrite?"));
    EXPECT_EQ(caption, platform::qtFromCp1252(t.confirmBox.caption));
    words.sort();
    QStringList expected{platform::qtFromCp1252(t.yes), platform::qtFromCp1252(t.no)};
    expected.sort();
    EXPECT_EQ(words, expected);
}

// Native paths, for the chooser's real folder list.
class LinuxFakeSystem : public FakeSystem {
public:
    char separator() const override { return '/'; }
    std::string currentDirectory() const override { return "/"; }
};

// The temporary root is deleted when the test ends. The programs folder points into it, so the
// chooser starts in base.
TEST(DirectoryChooser, CancelRestoresTheDestination) {
    application();
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("base/other"));
    LinuxFakeSystem system;
    system.programFiles = (root.path() + "/base").toStdString();
    Wizard wizard(system);
    const SetupChoices before = wizard.choices();

    TfrmChooseDir chooser(wizard);
    EXPECT_EQ(chooser.folderNameEdit->text(), qtFromNative(before.productFolder));
    chooser.show();
    // Only showing the chooser must not change the destination.
    EXPECT_EQ(wizard.choices().destinationBase, before.destinationBase);
    EXPECT_EQ(chooser.pathLabel->text(), qtFromNative(wizard.shortDestination()));

    ASSERT_EQ(chooser.folderList->findItems("other", Qt::MatchExactly).size(), 1);
    emit chooser.folderList->itemActivated(
        chooser.folderList->findItems("other", Qt::MatchExactly).front());
    // The leading and trailing slashes are dropped from the folder name, leaving "Puzzles".
    // Entering "other" already made the base end with a separator.
    chooser.folderNameEdit->setText("/Puzzles/");
    EXPECT_EQ(wizard.choices().destinationBase, (root.path() + "/base/other/").toStdString());
    EXPECT_EQ(wizard.choices().productFolder, "Puzzles");
    // However long, the folder and the destination can be read whole.
    EXPECT_EQ(chooser.currentFolderLabel->text(), root.path() + "/base/other");
    // Both tooltips carry the full path, so a long path that is cut in the view can still be read.
    EXPECT_EQ(chooser.folderList->toolTip(), root.path() + "/base/other");
    EXPECT_EQ(chooser.pathLabel->toolTip(), root.path() + "/base/other/Puzzles");

    // Cancel returns the base, the folder name and the drive to what they were before the chooser
    // opened.
    chooser.cancelButton->click();
    EXPECT_EQ(wizard.choices().destinationBase, before.destinationBase);
    EXPECT_EQ(wizard.choices().productFolder, before.productFolder);
    EXPECT_EQ(wizard.choices().destinationDrive, before.destinationDrive);
}

// The folder list by keyboard: arrows move, Enter opens the folder and leaves the dialog open.
TEST(DirectoryChooser, KeyboardOpensFoldersWithoutClosing) {
    application();
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("base/alpha/inner"));
    ASSERT_TRUE(QDir(root.path()).mkpath("base/beta"));
    LinuxFakeSystem system;
    system.programFiles = (root.path() + "/base").toStdString();
    Wizard wizard(system);

    TfrmChooseDir chooser(wizard);
    chooser.show();
    chooser.folderList->setFocus();
    QList<QListWidgetItem*> beta = chooser.folderList->findItems("beta", Qt::MatchExactly);
    ASSERT_EQ(beta.size(), 1);
    const int betaRow = chooser.folderList->row(beta.front());
    // Starts one row above beta, so Down must land exactly on beta. Up then shows that alpha is
    // the row before it.
    chooser.folderList->setCurrentRow(betaRow - 1);
    QTest::keyClick(chooser.folderList, Qt::Key_Down);
    EXPECT_EQ(chooser.folderList->currentRow(), betaRow);
    QTest::keyClick(chooser.folderList, Qt::Key_Up);
    ASSERT_EQ(chooser.folderList->currentItem()->text(), "alpha");

    // Both keys open the current row without accepting the dialog, so the dialog stays open and
    // its result stays Rejected.
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(chooser.folderList, enter);
        EXPECT_TRUE(chooser.isVisible());
        EXPECT_EQ(chooser.result(), QDialog::Rejected);  // OK was not pressed
    }
    // Return entered alpha, Enter then went back up through "..", the first row.
    EXPECT_EQ(chooser.folderList->currentFolder(), root.path() + "/base");

    // Straight after opening a folder the arrows start from its first row.
    QTest::keyClick(chooser.folderList, Qt::Key_Down);
    EXPECT_EQ(chooser.folderList->currentItem()->text(), "alpha");
    QTest::keyClick(chooser.folderList, Qt::Key_Return);
    EXPECT_EQ(chooser.folderList->currentFolder(), root.path() + "/base/alpha");
    // Opening a folder also moves the destination base there, with a trailing separator.
    EXPECT_EQ(wizard.choices().destinationBase, (root.path() + "/base/alpha/").toStdString());
    EXPECT_TRUE(chooser.isVisible());
}

// Folders whose names the wizard's code page lacks, under a home such as "/home/łukasz": the
// chooser shows them as they are named, lists their subfolders (one named in an 8-bit code page
// too) and sets the destination to the folder's exact bytes.
TEST(DirectoryChooser, FoldersOutsideTheCodePageKeepTheirNames) {
    application();
    QTemporaryDir root;
    // encodeName gives the temporary path in the file system's 8-bit encoding, so every path below
    // is built from bytes.
    const std::string home =
        QFile::encodeName(root.path()).toStdString() + "/\xc5\x82ukasz";  // "łukasz"
    const std::string lodz =
        "\xc5\x81\xc3\xb3"
        "d\xc5\xba";                       // "Łódź"
    const std::string latin1 = "Gr\xfcn";  // not UTF-8
    ASSERT_TRUE(std::filesystem::create_directories(home + "/" + lodz + "/inner"));
    ASSERT_TRUE(std::filesystem::create_directories(home + "/" + latin1));
    LinuxFakeSystem system;
    system.programFiles = home;
    Wizard wizard(system);

    TfrmChooseDir chooser(wizard);
    chooser.show();
    // The label shows the home path decoded as UTF-8, not through the wizard's code page.
    EXPECT_EQ(chooser.currentFolderLabel->text(), QString::fromStdString(home));
    const QString shownLodz = QString::fromStdString(lodz);
    ASSERT_EQ(chooser.folderList->findItems(shownLodz, Qt::MatchExactly).size(), 1);
    ASSERT_EQ(chooser.folderList->findItems("Gr\u00fcn", Qt::MatchExactly).size(), 1)
        << "shown through 1252";

    emit chooser.folderList->itemActivated(
        chooser.folderList->findItems(shownLodz, Qt::MatchExactly).front());
    // The base keeps the folder's exact bytes plus a separator.
    EXPECT_EQ(wizard.choices().destinationBase, home + "/" + lodz + "/");
    EXPECT_EQ(chooser.folderList->findItems("inner", Qt::MatchExactly).size(), 1);
    chooser.folderNameEdit->setText(QString::fromUtf8("Krzy\u017c\u00f3wki \U0001F600"));
    // The typed name is stored as its UTF-8 bytes, the emoji's four bytes included.
    EXPECT_EQ(wizard.choices().productFolder, "Krzy\xc5\xbc\xc3\xb3wki \xf0\x9f\x98\x80");
    EXPECT_EQ(chooser.pathLabel->toolTip(),
              QString::fromStdString(home + "/" + lodz + "/") +
                  QString::fromUtf8("Krzy\u017c\u00f3wki \U0001F600"));

    // Row 0 is "..", so this returns to home before the second folder is entered.
    emit chooser.folderList->itemActivated(chooser.folderList->item(0));  // ".."
    emit chooser.folderList->itemActivated(
        chooser.folderList->findItems("Gr\u00fcn", Qt::MatchExactly).front());
    // This name is not valid UTF-8. It is shown through the code page, yet the base keeps the
    // folder's original bytes, not a re-encoding of the shown text.
    EXPECT_EQ(wizard.choices().destinationBase, home + "/" + latin1 + "/");
}

// Group names the code page lacks: listed as named, copied into the field byte for byte, and
// typed letters (an emoji too) reach the choices whole.
TEST_F(PagesTest, ProgramGroupNamesKeepEveryLetter) {
    const std::string puzzles =
        "\xc5\x81"
        "amig\xc5\x82\xc3\xb3wki";  // "Łamigłówki"
    // Set before the program-group page is first shown, so the page lists these two groups in this
    // order.
    system.groups = {puzzles, "Gr\xfcn"};
    toSetupType();
    window.next();
    ASSERT_EQ(wizard.current(), Page::ProgramGroup);
    auto* folder = page<TfrmFolder>(Page::ProgramGroup);
    ASSERT_EQ(folder->programFolderList->count(), 2);
    EXPECT_EQ(folder->programFolderList->item(0)->text(), QString::fromStdString(puzzles));
    EXPECT_EQ(folder->programFolderList->item(1)->text(), "Gr\u00fcn");

    folder->programFolderList->setCurrentRow(0);
    emit folder->programFolderList->itemDoubleClicked(folder->programFolderList->item(0));
    EXPECT_EQ(folder->programFolderEdit->text(), QString::fromStdString(puzzles));
    EXPECT_EQ(wizard.programFolderField(), puzzles);
    folder->programFolderList->setCurrentRow(1);
    emit folder->programFolderList->itemDoubleClicked(folder->programFolderList->item(1));
    // The field keeps the group's own bytes, not the bytes of its shown text encoded again.
    EXPECT_EQ(wizard.programFolderField(), "Gr\xfcn") << "the folder's own bytes";

    folder->programFolderEdit->setText(QString::fromUtf8("\u0141\u00f3d\u017a \U0001F600"));
    // Next stores the edited field as UTF-8 in the choices.
    window.next();
    EXPECT_EQ(wizard.choices().programFolder,
              "\xc5\x81\xc3\xb3"
              "d\xc5\xba \xf0\x9f\x98\x80");
    // The eighth line of the summary holds the program folder, indented by three spaces.
    EXPECT_EQ(page<TfrmStartCopying>(Page::Summary)->settingsBox->toPlainText().split('\n')[7],
              QString::fromUtf8("   \u0141\u00f3d\u017a \U0001F600"));
}

}  // namespace
}  // namespace wizard::pages
