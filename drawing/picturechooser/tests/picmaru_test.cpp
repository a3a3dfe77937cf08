// "Picmaru.dll" loaded by name as the program loads it, driven through its C interface: the
// dialog answered offscreen, and the error numbers of a broken collection.
#include "drawing/picturechooser/picmaru.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/testsupport/tempfolder.h"

namespace {
namespace fs = std::filesystem;

using ChooseFunction = int (*)(char*, const char*, const char*, const char*, const char*,
                               const char*, const char*, int, int, int, int, int, int, int, int,
                               int);

// Creates the parent folders first and writes the bytes in binary, so "\r\n" stays as given; the
// stream is a temporary, closed at the end of the statement, so the file is complete before the
// library reads it.
void writeText(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A 12 x 10 picture of one colour saved as a bitmap through Qt. A failed ASSERT here returns from
// this helper only, so the calling test goes on.
void writePicture(const fs::path& path, Qt::GlobalColor colour) {
    fs::create_directories(path.parent_path());
    QImage image(12, 10, QImage::Format_RGB888);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "BMP")) << path;
}

class Picmaru : public ::testing::Test {
protected:
    // Loads the library once for the suite, with all symbols bound at once, and looks the entry
    // point up by PICMARU_FUNCTION_NAME; handle and pointer are static, so every test shares them
    // until TearDownTestSuite closes the library.
    static void SetUpTestSuite() {
        library = ::dlopen(PICMARU_LIBRARY_DIR "/Picmaru.dll", RTLD_NOW);
        ASSERT_NE(library, nullptr) << ::dlerror();
        choose = reinterpret_cast<ChooseFunction>(::dlsym(library, PICMARU_FUNCTION_NAME));
        ASSERT_NE(choose, nullptr);
    }
    static void TearDownTestSuite() {
        if (library) ::dlclose(library);
    }

    // Two groups: red and blue arrows in "A"; in "B" a picture whose file differs in letter
    // case from the index and one whose file is missing.
    void makeCollection() {
        // The folder "b" and "Green.BMP" differ in case from the index's "[B]" and "green.bmp",
        // and the index file is "BMPS.EXT" while calls ask for "bmps.ext"; "gone.bmp" is listed
        // but never written.
        writePicture(folder / "A/red.bmp", Qt::red);
        writePicture(folder / "A/blue.bmp", Qt::blue);
        writePicture(folder / "b/Green.BMP", Qt::green);
        writeText(folder / "BMPS.EXT",
                  "Picmaru collection 1\r\n[A] Arrows\r\nred.bmp = Red\r\nblue.bmp = Blue\r\n"
                  "[B] Symbols\r\ngreen.bmp = Green\r\ngone.bmp = Gone\r\n");
    }

    // Calls the library with the program's arguments; `answer` runs once the dialog shows.
    int call(const std::function<void(QWidget*)>& answer,
             const std::string& title = "Choose a picture") {
        // Filling the buffer with 'x' means an empty result can pass only if the library writes
        // the terminating zero itself.
        std::memset(name, 'x', sizeof name);
        bool answered = false;
        // The library runs its own modal loop inside choose, and these timers fire from it; poll
        // looks for the modal dialog every 10 ms, and `answered` makes `answer` run only once per
        // call.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || answered) return;
            answered = true;
            answer(dialog);
        });
        poll.start();
        // A dialog the answer failed to close must not hang the test.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        // After 10 seconds any modal dialog still open is closed, so choose returns and the test
        // fails on its result instead of hanging.
        guard.start(10000);
        // The chosen name is written into `name`, 512 bytes; 500 and 350 are the smallest window
        // size the dialog takes, as the arguments test checks.
        return choose(name, folder.c_str(), "bmps.ext", title.c_str(), "&OK", "&Cancel",
                      "Open &File", 500, 350, 80, 70, 5, 3, 10, 8062, 100);
    }

    // Shows the tab `group` of the tab widget named "groups" and returns its page as a list;
    // events are processed first so item rectangles are laid out before a click uses them.
    static QListWidget* list(QWidget* dialog, int group) {
        auto* tabs = dialog->findChild<QTabWidget*>("groups");
        tabs->setCurrentIndex(group);
        QApplication::processEvents();  // the shown tab lays its thumbnails out
        return qobject_cast<QListWidget*>(tabs->currentWidget());
    }
    // The first click of the two reaches the view as a press of its own, as from a mouse.
    static void doubleClick(QListWidget* l, int row) {
        // The centre of the item in viewport coordinates; mouse events go to the viewport because
        // the list view takes them there.
        const QPoint at = l->visualItemRect(l->item(row)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
    }
    static void click(QWidget* dialog, const char* button) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    }

    // QApplication keeps references to argc and argv, so they are members that outlive each test's
    // application.
    int argc = 1;
    char program[5] = "test";
    char* argv[2] = {program, nullptr};
    platform::testing::TempFolder temp_{"picmaru"};
    // Initialised from temp_, which is declared just before it, as members are built in
    // declaration order.
    fs::path folder = temp_.fsPath();  // a test may point it elsewhere
    char name[512];
    // One library handle and entry point for the whole suite, set by SetUpTestSuite.
    static inline void* library = nullptr;
    static inline ChooseFunction choose = nullptr;
};

TEST_F(Picmaru, ChosenPictureComesBackRelativeToTheFolderAsSpeltOnTheDisk) {
    QApplication app(argc, argv);
    makeCollection();
    struct Case {
        const char* how;
        std::function<void(QWidget*)> answer;
        const char* expected;
    } cases[] = {
        {"selected and OK",
         [](QWidget* d) {
             // Row 1 of the first group is blue.bmp, the second picture of "[A]" in the index.
             list(d, 0)->setCurrentRow(1);
             click(d, "ok");
         },
         "A/blue.bmp"},
        {"arrow keys and Enter",
         [](QWidget* d) {
             QListWidget* l = list(d, 0);
             // Home moves to the first picture, Right to the next one, blue.bmp, and Return
             // accepts it like OK.
             QTest::keyClick(l, Qt::Key_Home);
             QTest::keyClick(l, Qt::Key_Right);
             QTest::keyClick(l, Qt::Key_Return);
         },
         "A/blue.bmp"},
        {"double click in the second group", [](QWidget* d) { doubleClick(list(d, 1), 0); },
         "b/Green.BMP"},
    };
    for (const auto& c : cases) {
        // All three cases run in one application, one dialog per call; each must return the name
        // relative to the folder, with '/' and the spelling on the disk.
        EXPECT_EQ(call(c.answer), PICMARU_CHOSEN) << c.how;
        EXPECT_STREQ(name, c.expected) << c.how;
    }
}

// Cancel, Escape and OK with nothing selected all return PICMARU_CHOSEN with an empty name; only
// Open File returns a code of its own, still with an empty name.
TEST_F(Picmaru, CancelEscAndOkWithoutSelectionGiveAnEmptyNameOpenFileGives32) {
    QApplication app(argc, argv);
    makeCollection();
    EXPECT_EQ(call([](QWidget* d) { click(d, "cancel"); }), PICMARU_CHOSEN);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(call([](QWidget* d) {
                  list(d, 0)->setCurrentRow(0);
                  // Escape goes to whichever widget has focus, and cancels even with a row
                  // selected.
                  QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
              }),
              PICMARU_CHOSEN);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(call([](QWidget* d) {
                  // The dialog opens with a picture selected, so the selection is cleared for OK
                  // to find none.
                  list(d, 0)->clearSelection();
                  click(d, "ok");
              }),
              PICMARU_CHOSEN);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(call([](QWidget* d) { click(d, "openFile"); }), PICMARU_OPEN_FILE);
    EXPECT_STREQ(name, "");
}

TEST_F(Picmaru, WindowShowsTheArgumentsAndAMissingPictureCannotBeChosen) {
    QApplication app(argc, argv);
    makeCollection();
    QString title, ok, openFile, tabs;
    QSize size;
    Qt::ItemFlags missing;
    // The title is passed as single-byte text, not UTF-8, and must reach the window as the
    // matching Unicode text.
    EXPECT_EQ(call(
                  [&](QWidget* d) {
                      title = d->windowTitle();
                      size = d->size();
                      ok = d->findChild<QPushButton*>("ok")->text();
                      openFile = d->findChild<QPushButton*>("openFile")->text();
                      auto* groups = d->findChild<QTabWidget*>("groups");
                      for (int i = 0; i < groups->count(); ++i) tabs += groups->tabText(i) + ";";
                      QListWidget* l = list(d, 1);
                      // Item 1 of the second group is gone.bmp, whose file is missing; its flags
                      // are read before the double click.
                      missing = l->item(1)->flags();
                      // A double click on it does not choose it.
                      doubleClick(l, 1);
                      click(d, "cancel");
                  },
                  "V\xE6lg et billede"),
              PICMARU_CHOSEN);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(title, QString::fromUtf8("Vælg et billede"));
    EXPECT_EQ(ok, "&OK");
    EXPECT_EQ(openFile, "Open &File");
    EXPECT_EQ(tabs, "Arrows;Symbols;");
    // The size arguments are a minimum; the dialog may come out larger.
    EXPECT_GE(size.width(), 500);
    EXPECT_GE(size.height(), 350);
    // The missing picture's item is disabled, which is why the double click on it chose nothing
    // and Cancel gave an empty name.
    EXPECT_FALSE(missing & Qt::ItemIsEnabled);
}

// The library remembers the last chosen picture between calls and opens on it; once the index no
// longer lists it, the dialog opens on the first picture instead.
TEST_F(Picmaru, OpensOnThePictureChosenLastElseOnTheFirst) {
    QApplication app(argc, argv);
    makeCollection();
    const auto ok = [](QWidget* d) { click(d, "ok"); };
    ASSERT_EQ(call([](QWidget* d) {
                  list(d, 0)->setCurrentRow(1);
                  click(d, "ok");
              }),
              PICMARU_CHOSEN);
    EXPECT_STREQ(name, "A/blue.bmp");
    // OK without touching the list gives back the picture chosen by the previous call.
    EXPECT_EQ(call(ok), PICMARU_CHOSEN);
    EXPECT_STREQ(name, "A/blue.bmp");
    // The rewritten index lists only red.bmp, so the remembered blue.bmp is gone.
    writeText(folder / "BMPS.EXT", "Picmaru collection 1\r\n[A] Arrows\r\nred.bmp = Red\r\n");
    EXPECT_EQ(call(ok), PICMARU_CHOSEN);
    EXPECT_STREQ(name, "A/red.bmp");
}

// Each broken state must make choose return its error number before any dialog shows; `never`
// fails the test and closes a dialog if one appears.
TEST_F(Picmaru, BrokenCollectionsGiveTheirErrorNumbersWithoutAWindow) {
    QApplication app(argc, argv);
    const auto never = [](QWidget* d) {
        ADD_FAILURE() << "no window expected";
        d->close();
    };
    // The fresh temporary folder holds no index yet.
    EXPECT_EQ(call(never), PICMARU_NO_INDEX) << "empty folder";
    EXPECT_STREQ(name, "");
    writeText(folder / "bmps.ext", "PLACEHOLDER DATA\r\n");
    EXPECT_EQ(call(never), PICMARU_NOT_AN_INDEX);
    writeText(folder / "bmps.ext", "Picmaru collection 1\r\nx.bmp\r\n");
    EXPECT_EQ(call(never), PICMARU_INDEX_SYNTAX);
    // 2 << 20 is 2,097,152 bytes of ';' after a valid group line, so only its size, over 1 MiB,
    // can make the index unreadable.
    writeText(folder / "bmps.ext", "Picmaru collection 1\r\n[A]\r\n" + std::string(2 << 20, ';'));
    EXPECT_EQ(call(never), PICMARU_INDEX_UNREADABLE) << "larger than 1 MiB";
    fs::remove(folder / "bmps.ext");
    // A folder in the index's place is unreadable, not a missing index.
    fs::create_directory(folder / "bmps.ext");
    EXPECT_EQ(call(never), PICMARU_INDEX_UNREADABLE) << "a folder";

    const fs::path all = folder;
    folder = all / "gone";
    // Both a folder that does not exist and a path naming a file give PICMARU_NO_FOLDER; folder is
    // set back afterwards for the calls that follow.
    EXPECT_EQ(call(never), PICMARU_NO_FOLDER);
    folder = all / "file";
    writeText(folder, "x");
    EXPECT_EQ(call(never), PICMARU_NO_FOLDER) << "a file";
    folder = all;

    // A null folder, a zero where the other calls pass 80, and a null name buffer each give
    // PICMARU_BAD_ARGUMENTS.
    EXPECT_EQ(
        choose(name, nullptr, "bmps.ext", "t", "o", "c", "f", 500, 350, 80, 70, 5, 3, 10, 0, 0),
        PICMARU_BAD_ARGUMENTS);
    EXPECT_EQ(choose(name, folder.c_str(), "bmps.ext", "t", "o", "c", "f", 500, 350, 0, 70, 5, 3,
                     10, 0, 0),
              PICMARU_BAD_ARGUMENTS);
    EXPECT_EQ(choose(nullptr, folder.c_str(), "bmps.ext", "t", "o", "c", "f", 500, 350, 80, 70, 5,
                     3, 10, 0, 0),
              PICMARU_BAD_ARGUMENTS);
}

// No QApplication exists at the first call; once one does, a call from a thread other than the one
// that made it is refused too.
TEST_F(Picmaru, WithoutTheApplicationsUserInterfaceThreadItRefusesInsteadOfCrashing) {
    makeCollection();
    const auto callOnce = [this] {
        return choose(name, folder.c_str(), "bmps.ext", "t", "o", "c", "f", 500, 350, 80, 70, 5, 3,
                      10, 8062, 100);
    };
    EXPECT_EQ(callOnce(), PICMARU_NO_APPLICATION) << "no application";
    QApplication app(argc, argv);
    int result = -1;
    std::thread other([&] { result = callOnce(); });
    // result is written on the other thread and read only after join, which orders the two.
    other.join();
    EXPECT_EQ(result, PICMARU_NO_APPLICATION) << "another thread";
}

}  // namespace
