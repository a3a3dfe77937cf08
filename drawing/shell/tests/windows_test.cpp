// The program's windows driven as a user would: commands through the frame, scripted dialogs
// and recorded message boxes, under the offscreen platform.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <thread>

#include "drawing/clue/tlededialog.h"
#include "drawing/document/kztfile.h"
#include "drawing/output/appprinter.h"
#include "drawing/render/cluelayout.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/paintgrid.h"
#include "drawing/resources/menutable.h"
#include "drawing/shell/commandhandlers.h"
#include "drawing/shell/commandline.h"
#include "drawing/shell/handover.h"
#include "drawing/shell/helpservice.h"
#include "drawing/shell/helpviewer.h"
#include "drawing/shell/markuppictures.h"
#include "drawing/shell/printcommands.h"
#include "drawing/shell/qtdialogs.h"
#include "drawing/shell/recoverykeeper.h"
#include "drawing/shell/recoverystore.h"
#include "drawing/shell/registration.h"
#include "drawing/shell/tests/scripteddialogs.h"
#include "drawing/shell/trelmoapp.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmomdichild.h"
#include "drawing/shell/trelmomdiclient.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/shell/workspace.h"
#include "drawing/words/fillproblem.h"
#include "drawing/words/lexnode.h"
#include "drawing/words/symbase.h"
#include "drawing/words/tests/fillgrids.h"
#include "drawing/words/wordcommands.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "platform/qt/qtmessages.h"
#include "platform/qt/titleroom.h"
#include "platform/registry.h"
#include "platform/testsupport/filesizelimit.h"
#include "platform/testsupport/tempfolder.h"

namespace shell {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

// The application lives in main() below, so that it goes before the toolkit's own statics.
QApplication& qtApp() { return *qobject_cast<QApplication*>(QCoreApplication::instance()); }

class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        qtApp();
        static int counter = 0;
        const std::string unique = std::to_string(::getpid()) + "-" + std::to_string(++counter);
        // A store of its own: ctest runs the cases of this file in parallel processes.
        ::setenv("CROSSWORD_REGISTRY", (dir / "registry").c_str(), 1);
        // Recovery copies of its own, and none of the user's offered.
        ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
        platform::Profile settings = platform::Profile::fromText("[Opsat]\r\nPix=/pictures\r\n");
        ASSERT_TRUE(settings.save((dir / "Trelmo.ini").string()));
        fs::copy_file(fs::path(TRELMO_SOURCE_DIR) / "drawing/resources/help/Vartel.chm",
                      dir / "Vartel.chm");
        platform::RegistryKey(platform::Hive::ClassesRoot)
            .create("Trelmo.Application\\Tegninger")
            ->writeString("", "/pictures");
        startProgram();
    }

    void startProgram() {
        app = std::make_unique<TTrelmoApp>(dir.string(), dialogs);
        app->workspace().handOver = {(dir / "FraHolmaskMappingId").string(),
                                     (dir / "FraHolmaskMsg").string()};
        app->initInstance(arguments);
        QApplication::processEvents();
    }

    void TearDown() override {
        // Close without prompts: nothing is changed any more.
        if (!app) return;
        for (TTrelmoWindow* w : client()->crosswordWindows()) w->view.doc.modified = false;
        app.reset();
    }

    TTrelmoFrame& frame() { return *app->frame(); }
    TTrelmoMDIClient* client() { return frame().client(); }
    TTrelmoWindow* active() { return client()->activeCrosswordWindow(); }
    std::vector<std::string> titles() {
        std::vector<std::string> result;
        for (QMdiSubWindow* sub : client()->subWindowList()) {
            result.push_back(static_cast<TTrelmoMDIChild*>(sub)->title());
        }
        return result;
    }
    std::string file(const char* name) { return (dir / name).string(); }

    QStringList arguments;
    platform::testing::TempFolder temp_{"trelmo-windows"};
    const fs::path dir = temp_.fsPath();
    platform::MessageRecorder messages;
    platform::ScopedMessageService useRecorder{messages};
    testing::ScriptedDialogs script;
    testing::ForwardingDialogs dialogs{script};
    std::unique_ptr<TTrelmoApp> app;
    Workspace& workspace() { return app->workspace(); }
    // The recovery store's root, as XDG_STATE_HOME gives it (also while no program runs).
    std::string recoveryRoot() const { return (dir / "state/Trelmo/recovery").string(); }
};

TEST_F(Windows, NewGivesNumberedDefaultCrosswordsWhoseSaveAsksForAName) {
    for (int i = 0; i < 3; ++i) frame().dispatch(cmd::New);
    EXPECT_EQ(titles(), (std::vector<std::string>{"Document - 1", "Document - 2", "Document - 3"}));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(active()->view.doc.dimensions().width, 13);
    EXPECT_EQ(active()->view.doc.dimensions().height, 10);
    EXPECT_DOUBLE_EQ(active()->view.zoom, 1.09);

    script.fileAnswers = {std::nullopt};
    frame().dispatch(cmd::Save);
    EXPECT_EQ(script.fileDialogs, 1);
}

// "Export as PDF" asks for the file, then for the width on paper (proposed at a drawing unit to
// the screen pixel); the page has that width, and Cancel or a width out of range writes nothing.
TEST_F(Windows, ExportAsPdfAsksTheWidthOnPaper) {
    frame().dispatch(cmd::New);
    script.fileAnswers = {file("x.pdf"), file("cancelled.pdf"), file("narrow.pdf")};
    script.promptAnswers = {"90", std::nullopt, "5"};
    messages.shown.clear();
    for (int i = 0; i < 3; ++i) frame().dispatch(cmd::ExportPdf);
    ASSERT_EQ(script.prompts.size(), 3u);
    EXPECT_EQ(script.prompts[0].title, "Export as PDF");
    EXPECT_EQ(script.prompts[0].text, "Width in millimetres");
    EXPECT_GT(std::stod(script.prompts[0].initial), 50.0);
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(file("x.pdf"))});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString said = QString::fromUtf8(info.readAllStandardOutput());
    const int at = said.indexOf("Page size:");
    ASSERT_GE(at, 0) << said.toStdString();
    EXPECT_NEAR(said.mid(at + 10).simplified().split(' ')[0].toDouble() * 25.4 / 72, 90, 0.5);
    EXPECT_FALSE(fs::exists(file("cancelled.pdf")));
    EXPECT_FALSE(fs::exists(file("narrow.pdf")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "The width has to be in between 10 and 5000 millimetres");
}

// "Export as CMYK PDF" asks as the PDF export does and writes the PDF in print inks.
TEST_F(Windows, ExportAsCmykPdfWritesThePdfInPrintInks) {
    frame().dispatch(cmd::New);
    script.fileAnswers = {file("print.pdf")};
    script.promptAnswers = {"90"};
    frame().dispatch(cmd::ExportCmykPdf);
    ASSERT_EQ(script.prompts.size(), 1u);
    EXPECT_EQ(script.prompts[0].title, "Export as CMYK PDF");
    const std::string pdf = platform::testing::readFile(file("print.pdf"));
    EXPECT_NE(pdf.find("/DeviceCMYK"), std::string::npos);
    EXPECT_EQ(pdf.find("/DeviceRGB"), std::string::npos);
}

TEST_F(Windows, WindowCommandsAreGreyedWithoutACrosswordWindow) {
    for (int id : {cmd::Save, cmd::SaveAs, cmd::Zoom, cmd::Size, cmd::Turn90, cmd::Undo,
                   cmd::ViewAllSolutions, cmd::LineThickness, cmd::CenterText, cmd::ImageFile,
                   cmd::ExportPdf, cmd::BackgroundColor, cmd::Print, cmd::PrintPreview,
                   cmd::ImageSeries, cmd::WordsInCrossword, cmd::FillGrid, cmd::DefineFilenames}) {
        EXPECT_FALSE(frame().action(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(frame().action(cmd::New)->isEnabled());
    frame().dispatch(cmd::New);
    EXPECT_TRUE(frame().action(cmd::Save)->isEnabled());
    EXPECT_TRUE(frame().action(cmd::Print)->isEnabled());
    EXPECT_TRUE(frame().action(cmd::PrintPreview)->isEnabled());
    EXPECT_TRUE(frame().action(cmd::PrintSetup)->isEnabled());
    EXPECT_TRUE(frame().action(cmd::ImageSeries)->isEnabled());
    EXPECT_TRUE(frame().action(cmd::WordsInCrossword)->isEnabled());
    EXPECT_TRUE(frame().action(cmd::DefineFilenames)->isEnabled());
    EXPECT_TRUE(frame().action(cmd::ImageFile)->isEnabled());
    EXPECT_TRUE(frame().action(cmd::ExportSvg)->isEnabled());
}

// Fill grid with a word base of a few words in the start folder: one undo step, nothing
// changed when no fill exists.
TEST_F(Windows, FillGridIsOneUndoStepAndLeavesTheGridWhenNoFillExists) {
    std::ofstream(file("words.dat")) << "UTF-8\ncat|1\n|x y\node|1\n|x y\nco|1\n|x y\nad|1\n"
                                        "|x y\nte|1\n|x y\nace|1\n|x y\ntoe|1\n|x y\n";
    ASSERT_EQ(words::importThesaurusCommand(file("words.dat"), file("xwords.dat"), stdout, stderr),
              0);
    frame().dispatch(cmd::New);
    TTrelmoWindow& window = *active();
    window.view.doc.grid = words::testing::gridFromPicture({"...", ".d."});
    frame().dispatch(cmd::FillGrid);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(window.view.doc.grid.WordAcross(1, 1), "CAT");
    EXPECT_EQ(window.view.doc.grid.WordAcross(1, 2), "OdE");
    EXPECT_TRUE(window.view.doc.modified);
    frame().dispatch(cmd::Undo);
    EXPECT_EQ(window.view.doc.grid.WordAcross(1, 1), "");
    EXPECT_EQ(window.view.doc.grid.WordAcross(1, 2), "");
    EXPECT_EQ(window.view.doc.grid.at(2, 2).Letter(), 'd');
    EXPECT_FALSE(window.canUndo());
    frame().dispatch(cmd::Redo);
    EXPECT_EQ(window.view.doc.grid.WordAcross(1, 1), "CAT");

    // No word has an X in the middle: a message, and no step.
    window.view.doc.grid = words::testing::gridFromPicture({"...", "..."});
    window.view.doc.grid.at(2, 2).MakeLetter('X');
    const int steps = window.undoStack()->count();
    frame().dispatch(cmd::FillGrid);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Fill grid");
    EXPECT_EQ(window.undoStack()->count(), steps);
    EXPECT_EQ(window.view.doc.grid.WordAcross(1, 1), "");
}

// The grid can be edited in the moment before the fill's box shows: a fill found for the grid
// as it was goes into no other grid, least of all a smaller one.
TEST_F(Windows, AFillGoesOnlyIntoTheGridItWasFoundFor) {
    frame().dispatch(cmd::New);
    TTrelmoWindow& window = *active();
    window.view.doc.grid = words::testing::gridFromPicture({"...", "..."});
    std::string error;
    const auto problem = words::FillProblem::read(window.view.doc.grid, error);
    ASSERT_TRUE(problem);
    const std::vector<unsigned char> letters(problem->squares().size(), 'A');
    for (const std::vector<std::string_view>& edited :
         {std::vector<std::string_view>{".."}, {"B..", "..."}, {"...", "..#"}}) {
        window.view.doc.grid = words::testing::gridFromPicture(edited);
        EXPECT_FALSE(window.putFill(*problem, letters)) << edited.front();
        EXPECT_FALSE(window.canUndo());
    }
    window.view.doc.grid = words::testing::gridFromPicture({"...", "..."});
    EXPECT_TRUE(window.putFill(*problem, letters));
    EXPECT_EQ(window.view.doc.grid.WordAcross(1, 2), "AAA");
}

// A window closed while its fill runs (Ctrl+W before the fill's box shows) stays until the fill
// has stopped, which the close asks for; then it closes as every window does.
TEST_F(Windows, ClosingAWindowDuringItsFillStopsTheFillFirst) {
    std::string thesaurus = "UTF-8\n";
    for (char second = 'b'; second < 'b' + 15; ++second)
        thesaurus += {'a', second, '|', '1', '\n', '|', 'x', ' ', 'y', '\n'};
    std::ofstream(file("words.dat")) << thesaurus;
    ASSERT_EQ(words::importThesaurusCommand(file("words.dat"), file("xwords.dat"), stdout, stderr),
              0);
    frame().dispatch(cmd::New);
    frame().dispatch(cmd::New);
    TTrelmoWindow* filled = active();
    filled->view.doc.grid = words::testing::gridFromPicture(words::testing::kSixteenLoneRuns);
    bool closed = false;
    QTimer::singleShot(200, [&] {
        frame().dispatch(cmd::Close);
        closed = true;
    });
    frame().dispatch(cmd::FillGrid);  // back once the fill has stopped
    ASSERT_TRUE(closed);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(titles(), std::vector<std::string>{"Document - 1"});
    EXPECT_TRUE(messages.shown.empty()) << "a stopped fill says nothing";
}

// Fill grid asks its choices first and remembers them in the settings file; the words
// collected for deletion are never used; Cancel changes nothing.
TEST_F(Windows, FillGridAsksItsChoicesRemembersThemAndLeavesOutCollectedWords) {
    std::ofstream(file("words.dat")) << "UTF-8\ncat|1\n|x y\nbat|1\n|x y\n";
    ASSERT_EQ(words::importThesaurusCommand(file("words.dat"), file("xwords.dat"), stdout, stderr),
              0);
    frame().dispatch(cmd::New);
    TTrelmoWindow& window = *active();
    window.view.doc.grid = words::testing::gridFromPicture({"..."});
    script.fillAnswers.push_back(std::nullopt);
    frame().dispatch(cmd::FillGrid);
    EXPECT_EQ(window.view.doc.grid.WordAcross(1, 1), "");
    EXPECT_FALSE(window.view.doc.modified);

    std::ofstream(file("delete.txt")) << "CAT\r\n";
    workspace().collectFileNames.list1 = file("delete.txt");
    script.fillAnswers.push_back(FillTrans{40, true, false});
    frame().dispatch(cmd::FillGrid);
    EXPECT_EQ(window.view.doc.grid.WordAcross(1, 1), "BAT");
    EXPECT_EQ(platform::readProfileInt(file("Trelmo.ini"), "Fill", "MinScore", 0), 40);
    frame().dispatch(cmd::Undo);
    frame().dispatch(cmd::FillGrid);
    ASSERT_EQ(script.fillShown.size(), 3u);
    EXPECT_EQ(script.fillShown[2].minScore, 40);
    EXPECT_TRUE(script.fillShown[2].properNames);
    EXPECT_FALSE(script.fillShown[2].abbreviations);
    EXPECT_TRUE(messages.shown.empty());
}

// "Import word list" puts a maker's list into the base the program has open: new words are
// found after it, bad lines are counted, and Cancel in the file dialog does nothing.
TEST_F(Windows, ImportWordListAddsTheListToTheOpenBase) {
    std::ofstream(file("words.dat")) << "UTF-8\ncat|1\n|x y\n";
    ASSERT_EQ(words::importThesaurusCommand(file("words.dat"), file("xwords.dat"), stdout, stderr),
              0);
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    {
        words::SymBase base;
        workspace().wordBase = &base;
        script.fileAnswers.push_back(std::nullopt);
        frame().dispatch(cmd::ImportWordList);
        EXPECT_TRUE(messages.shown.empty());

        std::ofstream(file("list.txt")) << "cat;90\nd0g\nice-cream;70\n";
        script.fileAnswers.push_back(file("list.txt"));
        frame().dispatch(cmd::ImportWordList);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].caption, "Import word list");
        EXPECT_EQ(messages.shown[0].text,
                  "2 words imported, 1 of them new; 1 bad lines left out (the first is line 2)");
        for (const char* word : {"CAT", "ICECREAM"}) {
            auto record = std::make_unique<BASESTRUCT>();
            std::memset(record.get(), 0, sizeof *record);
            std::strcpy(record->word, word);
            EXPECT_EQ(Base_Load(record.get()), 1) << word;
        }
        workspace().wordBase = nullptr;
    }
    fs::current_path(before);
}

TEST_F(Windows, MenuBarHoldsTheSevenMenusWithTheirSeparators) {
    const QList<QAction*> menus = frame().menuBar()->actions();
    ASSERT_EQ(menus.size(), 7);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "E&dit");
    EXPECT_EQ(menus[6]->text(), "&Help");
    QStringList edit;
    for (QAction* a : menus[1]->menu()->actions()) {
        edit << a->text() + " " + a->shortcut().toString(QKeySequence::PortableText);
    }
    EXPECT_EQ(edit.join("|").toStdString(), "&Undo Ctrl+Z|&Redo Ctrl+Y");
    QStringList file;
    for (QAction* a : menus[0]->menu()->actions()) file << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(file.join("|").toStdString(),
              "&New|&Open...|&Close|-|&Save|Save &as...|-|Print Pre&view...|&Print...|"
              "P&rint setup...|-|-|Exit\tAlt+F4");
    EXPECT_EQ(frame().action(cmd::Turn90)->statusTip().toStdString(),
              "\"Turn over\" the crossword (swoop height and width)");
}

// The popup of a menu-bar entry, opened as a click on the menu bar opens it.
QMenu* openMenu(TTrelmoFrame& frame, int index) {
    QMenuBar* bar = frame.menuBar();
    QAction* entry = bar->actions()[index];
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    QApplication::processEvents();
    return entry->menu();
}

TEST_F(Windows, GreyedMenuEntriesShowTheirHintToo) {
    QMenu* file = openMenu(frame(), 0);
    ASSERT_TRUE(file->isVisible());
    QAction* save = frame().action(cmd::Save);
    ASSERT_FALSE(save->isEnabled());
    QTest::mouseMove(file, file->actionGeometry(save).center());
    QApplication::processEvents();
    EXPECT_EQ(frame().statusBar()->currentMessage().toStdString(), "Save current crossword");
    file->close();
}

TEST_F(Windows, WindowMenuListsTheOpenCrosswordWindows) {
    frame().dispatch(cmd::New);
    frame().dispatch(cmd::New);
    QMenu* window = openMenu(frame(), 5);
    QStringList entries;
    for (QAction* a : window->actions()) {
        entries << (a->isSeparator() ? "-" : a->text() + (a->isChecked() ? "*" : ""));
    }
    EXPECT_EQ(entries.join("|").toStdString(),
              "&Cascade|&Split windows|Arrange &Icons|&Close all|-|&1 Document - 1|"
              "&2 Document - 2*");
    window->actions()[5]->trigger();
    window->close();
    EXPECT_EQ(titles()[0], active()->title());
}

TEST_F(Windows, OpeningAMissingFileStillOpensAWindowTitledWithThePath) {
    const std::string missing = file("missing.kzt");
    script.fileAnswers = {missing};
    frame().dispatch(cmd::Open);
    EXPECT_EQ(titles(), std::vector<std::string>{missing});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Error - Cannot open");
    EXPECT_TRUE(active()->view.doc.untitled);
    EXPECT_EQ(workspace().recentFiles.entries().front(), missing);

    script.fileAnswers = {std::nullopt};
    frame().dispatch(cmd::Save);
    EXPECT_EQ(script.fileDialogs, 2);  // Open, then Save asking for a name
}

TEST_F(Windows, DroppedFilesOpenInDropOrderAndEnterTheRecentList) {
    const std::string sample = std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt";
    const std::string second = file("second.kzt");
    fs::copy_file(sample, second);
    frame().openDroppedFiles({QUrl::fromLocalFile(QString::fromStdString(sample)),
                              QUrl::fromLocalFile(QString::fromStdString(second))});
    ASSERT_EQ(titles(), (std::vector<std::string>{sample, second}));
    EXPECT_EQ(workspace().recentFiles.entries(), (std::vector<std::string>{second, sample}));
    EXPECT_FALSE(active()->view.doc.untitled);
}

// Sends the hand-over from another thread, as the generator would from its own process,
// while this thread runs the program's event loop.
bool handOver(TTrelmoApp& app, const std::string& path, int wParam) {
    bool delivered = false;
    std::thread sender(
        [&] { delivered = sendHandOver(path, wParam, nullptr, app.workspace().handOver); });
    std::atomic_bool done = false;
    std::thread watcher([&] {
        sender.join();
        done = true;
    });
    while (!done) QApplication::processEvents(QEventLoop::AllEvents, 20);
    watcher.join();
    // The file opens after the answer went out.
    QApplication::processEvents();
    return delivered;
}

TEST_F(Windows, HandOverOneOpensTheNamedCrosswordAndTwoOnlyRaises) {
    const std::string sample = std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt";
    ASSERT_TRUE(handOver(*app, sample, 1));
    EXPECT_EQ(titles(), std::vector<std::string>{sample});
    EXPECT_EQ(workspace().recentFiles.entries().front(), sample);

    ASSERT_TRUE(handOver(*app, "", 2));
    EXPECT_EQ(titles().size(), 1u);
    EXPECT_EQ(client()->handOverMessage(7), 0);
    EXPECT_EQ(titles().size(), 1u);
}

// A modal box of the load (here: the file is missing) does not keep the sender waiting: the
// answer comes as soon as the path is taken, before the box is closed.
TEST_F(Windows, HandOverIsAnsweredBeforeTheLoadsBoxIsClosed) {
    std::atomic_bool senderDone = false;
    struct BoxWaitingForTheSender : platform::MessageService {
        explicit BoxWaitingForTheSender(const std::atomic_bool& done) : senderDone(done) {}
        platform::Answer show(std::string_view, std::string_view caption, platform::Icon,
                              platform::Buttons) override {
            captions.emplace_back(caption);
            QDeadlineTimer cap(10000);
            while (!senderDone && !cap.hasExpired()) {
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            senderDoneBeforeClose = senderDone;
            return Answer::Ok;
        }
        const std::atomic_bool& senderDone;
        std::vector<std::string> captions;
        bool senderDoneBeforeClose = false;
    } box(senderDone);
    platform::ScopedMessageService useBox(box);

    bool delivered = false;
    std::thread sender([&] {
        delivered = sendHandOver(file("missing.kzt"), 1, nullptr, workspace().handOver);
        senderDone = true;
    });
    QDeadlineTimer cap(15000);
    while ((!senderDone || box.captions.empty()) && !cap.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    sender.join();
    EXPECT_TRUE(delivered);
    ASSERT_EQ(box.captions.size(), 1u);
    EXPECT_TRUE(box.senderDoneBeforeClose) << "the sender waited for the box";
    EXPECT_EQ(titles(), std::vector<std::string>{file("missing.kzt")});
}

// A relative or roundabout path opens under its one normal spelling.
TEST_F(Windows, OpenedPathsAreAbsoluteAndNormal) {
    const std::string sample = std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt";
    fs::create_directory(dir / "cw");
    fs::copy_file(sample, dir / "cw/x.kzt");
    client()->OpenCrossword("wd/../cw/x.kzt");  // against the start folder
    client()->OpenCrossword(dir.string() + "/cw/./x.kzt");
    EXPECT_EQ(titles(), (std::vector<std::string>{file("cw/x.kzt"), file("cw/x.kzt")}));
    EXPECT_EQ(workspace().recentFiles.entries().front(), file("cw/x.kzt"));
    EXPECT_EQ(workspace().recentFiles.entries().size(), 1u);

    // ".." after a link to a folder goes up from the link's target, as the system opens it;
    // the crossword beside the link is another one (and Save would overwrite it).
    fs::create_directories(dir / "real/sub");
    fs::copy_file(sample, dir / "real/z.kzt");
    document::Crossword other(5, 4);
    ASSERT_TRUE(platform::writeFileAtomically(file("z.kzt"), document::saveToString(other)));
    fs::create_directory_symlink(dir / "real/sub", dir / "lnk");
    client()->OpenCrossword("lnk/../z.kzt");
    EXPECT_EQ(titles().back(), (fs::canonical(dir / "real") / "z.kzt").string());
    EXPECT_EQ(active()->view.doc.dimensions().width, 13);
}

// A second start with files hands them to the program already running, which opens each.
TEST_F(Windows, FilesOfASecondStartOpenInTheRunningProgram) {
    const std::string sample = std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt";
    const std::string second = file("second.kzt");
    fs::copy_file(sample, second);
    std::atomic_bool taken = false;
    std::thread sender([&] {
        const auto failures = handFilesToRunningProgram({sample, second}, workspace().handOver);
        taken = failures && failures->empty();
    });
    while (titles().size() < 2 || !taken) QApplication::processEvents(QEventLoop::AllEvents, 20);
    sender.join();
    EXPECT_EQ(titles(), (std::vector<std::string>{sample, second}));
    EXPECT_FALSE(handFilesToRunningProgram({sample}, {file("NoSuchBlock"), file("NoSuchProgram")})
                     .has_value());
    EXPECT_FALSE(handFilesToRunningProgram({sample}, {}).has_value()) << "no display, no hand-over";
}

// A run killed with unsaved windows: the next run offers each copy by its original's name;
// an opened copy is an unsaved window, marked so, titled by the original (which only Save
// writes) or, untitled, numbered as New numbers. A saved or closed window's copy goes at once.
TEST_F(Windows, CopiesOfADeadRunAreOfferedAndOpenUnsaved) {
    const std::string sample = std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt";
    const std::string original = file("one.kzt");
    fs::copy_file(sample, original);
    const std::string originalBytes = *platform::readWholeFile(original);
    const std::string changedBytes = document::saveToString(document::Crossword(5, 4));
    {
        RecoveryStore dead(workspace().recoveryRoot);
        ASSERT_TRUE(dead.open());
        ASSERT_TRUE(dead.keep(1, changedBytes, original, false));
        const std::string newBytes = document::saveToString(document::Crossword(3, 3));
        ASSERT_TRUE(dead.keep(2, newBytes, "Document - 1", true));
        ASSERT_TRUE(dead.keep(3, newBytes, "Document - 2", true));
    }
    messages.answers = {Answer::Yes, Answer::Yes, Answer::No};
    app->recovery()->offerRecovered();
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_NE(messages.shown[0].text.find(original), std::string::npos);
    EXPECT_NE(messages.shown[1].text.find("Document - 1"), std::string::npos);
    EXPECT_NE(messages.shown[2].text.find("Document - 2"), std::string::npos);
    EXPECT_EQ(titles(), (std::vector<std::string>{original, "Document - 1"}));
    frame().dispatch(cmd::New);
    EXPECT_EQ(titles().back(), "Document - 2") << "no clash with the recovered Document - 1";
    for (QMdiSubWindow* sub : client()->subWindowList()) {
        auto* child = static_cast<TTrelmoMDIChild*>(sub);
        EXPECT_EQ(child->isWindowModified(), child->crosswordWindow()->view.doc.modified);
        EXPECT_EQ(child->shownTitle().endsWith('*'), child->title() != "Document - 2");
    }
    TTrelmoWindow* window = client()->crosswordWindows()[0];
    EXPECT_TRUE(window->view.doc.modified);
    EXPECT_FALSE(window->view.doc.untitled);
    EXPECT_TRUE(client()->crosswordWindows()[1]->view.doc.untitled);
    EXPECT_EQ(document::saveToString(window->view.doc), changedBytes);
    EXPECT_EQ(platform::readWholeFile(original), originalBytes) << "recovery never writes it";
    EXPECT_TRUE(workspace().recentFiles.entries().empty());

    // Taken over as this run's copies; nothing is left to offer.
    RecoveryStore next(workspace().recoveryRoot);
    ASSERT_TRUE(next.open());
    EXPECT_TRUE(next.findOrphans().empty());
    const std::string ownCopy = app->recovery()->store().folder() + "/1.kzt";
    EXPECT_EQ(platform::readWholeFile(ownCopy), changedBytes);

    // Save writes the original (unchanged on disk since the copy: no question), and its copy
    // goes at once; the run's end takes the folder once nothing is unsaved.
    messages.shown.clear();
    ASSERT_TRUE(window->Save());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(platform::readWholeFile(original), changedBytes);
    EXPECT_FALSE(window->view.doc.modified);
    EXPECT_FALSE(fs::exists(ownCopy));
    // A changed window that closes takes its copy along at once.
    QTest::keyClicks(active(), "ab");
    app->recovery()->keepUnsaved();
    const std::string newCopy = app->recovery()->store().folder() + "/3.kzt";
    ASSERT_TRUE(fs::exists(newCopy));
    messages.answers = {Answer::No, Answer::No};  // the close prompts: do not save
    client()->closeAll();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fs::exists(newCopy));
    const std::string ownFolder = app->recovery()->store().folder();
    app->recovery()->endRun();
    EXPECT_FALSE(fs::exists(ownFolder));
}

// A crossword opened while a dead run's copy of it waits (a double click after a crash): the
// copy is offered first, and one window opens, the copy's or, after No or Cancel, the file's.
TEST_F(Windows, OpeningACrosswordWithAPendingCopyOffersTheCopyFirst) {
    const std::string original = file("one.kzt");
    const std::string diskBytes = document::saveToString(document::Crossword(6, 3));
    std::ofstream(original, std::ios::binary) << diskBytes;
    const std::string copyBytes = document::saveToString(document::Crossword(5, 4));
    const struct {
        Answer answer;
        bool copyOpened;
        bool copyKept;
    } cases[] = {
        {Answer::Yes, true, false}, {Answer::No, false, false}, {Answer::Cancel, false, true}};
    for (const auto& c : cases) {
        const auto why = ::testing::Message() << "answer " << static_cast<int>(c.answer);
        app.reset();
        {
            RecoveryStore dead(recoveryRoot());
            ASSERT_TRUE(dead.open());
            ASSERT_TRUE(dead.keep(1, copyBytes, original, false));
        }
        messages.shown.clear();
        messages.answers = {c.answer};
        // Started by the double click, spelt otherwise than the copy names it.
        arguments = {QString::fromStdString(dir.string() + "/./one.kzt")};
        startProgram();
        ASSERT_EQ(messages.shown.size(), 1u) << why;
        EXPECT_EQ(messages.shown[0].caption, "Recovered crossword");
        ASSERT_EQ(titles(), std::vector<std::string>{original}) << why;
        TTrelmoWindow* window = active();
        EXPECT_EQ(document::saveToString(window->view.doc), c.copyOpened ? copyBytes : diskBytes)
            << why;
        EXPECT_EQ(window->view.doc.modified, c.copyOpened) << why;
        EXPECT_EQ(workspace().recentFiles.entries().front(), original);

        window->view.doc.modified = false;
        app.reset();
        RecoveryStore later(recoveryRoot());
        ASSERT_TRUE(later.open());
        const auto left = later.findOrphans();
        EXPECT_EQ(left.size(), c.copyKept ? 1u : 0u) << why;
        for (const RecoveredCrossword& copy : left) later.discard(copy);
        later.removeOwn();
    }
}

// A copy that cannot be written (a full disk, a state folder that is no folder) is said once a
// run in a box, every time on standard error; the next run says it again.
TEST_F(Windows, ACopyThatCannotBeWrittenIsReportedOnceARun) {
    frame().dispatch(cmd::New);
    QTest::keyClicks(active(), "ab");
    {
        const platform::testing::FileSizeLimit fullDisk(16);
        app->recovery()->keepUnsaved();
        app->recovery()->keepUnsaved();
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Recovery copy");
    EXPECT_NE(messages.shown[0].text.find("Document - 1"), std::string::npos);
    EXPECT_EQ(messages.shown[0].icon, platform::Icon::Exclamation);
    app->recovery()->keepUnsaved();  // room again
    EXPECT_TRUE(fs::exists(app->recovery()->store().folder() + "/1.kzt"));

    active()->view.doc.modified = false;
    app.reset();
    fs::remove_all(recoveryRoot());
    std::ofstream(recoveryRoot()) << "a file where the folder belongs";
    messages.shown.clear();
    startProgram();
    frame().dispatch(cmd::New);
    QTest::keyClicks(active(), "ab");
    app->recovery()->keepUnsaved();
    app->recovery()->keepUnsaved();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Recovery copy");
    EXPECT_TRUE(app->recovery()->store().folder().empty());
}

class ClosePrompt : public Windows {
protected:
    void SetUp() override {
        Windows::SetUp();
        frame().dispatch(cmd::New);
        window = active();
        QTest::keyClicks(window, "ab");
        ASSERT_TRUE(window->view.doc.modified);
    }
    TTrelmoWindow* window = nullptr;
};

TEST_F(ClosePrompt, CancelKeepsTheWindowAndNoClosesItUnsaved) {
    messages.answers = {Answer::Cancel};
    frame().dispatch(cmd::Close);
    ASSERT_EQ(titles().size(), 1u);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Document - 1 is changed - do you want to save before leaving the program ?");
    EXPECT_EQ(messages.shown[0].caption, "Save before termination ?");
    EXPECT_EQ(messages.shown[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(messages.shown[0].icon, platform::Icon::Question);

    messages.answers = {Answer::No};
    frame().dispatch(cmd::Close);
    QApplication::processEvents();
    EXPECT_TRUE(titles().empty());
    EXPECT_EQ(script.fileDialogs, 0);
}

TEST_F(ClosePrompt, YesSavesUnderTheChosenNameThenCloses) {
    const std::string target = file("saved.kzt");
    messages.answers = {Answer::Yes};
    script.fileAnswers = {target};
    frame().dispatch(cmd::Close);
    QApplication::processEvents();
    EXPECT_TRUE(titles().empty());
    document::Crossword reloaded;
    ASSERT_EQ(document::Load(reloaded, target), document::LoadResult::Loaded);
    EXPECT_EQ(reloaded.grid.at(1, 1).Letter(), 'A');
    EXPECT_EQ(reloaded.grid.at(2, 1).Letter(), 'B');
}

TEST_F(ClosePrompt, YesWithCancelledOrFailedSaveKeepsTheWindowAndItsChanges) {
    messages.answers = {Answer::Yes};
    script.fileAnswers = {std::nullopt};
    frame().dispatch(cmd::Close);
    EXPECT_EQ(titles().size(), 1u);
    EXPECT_TRUE(window->view.doc.modified);

    messages.answers = {Answer::Yes};
    script.fileAnswers = {file("no-such-folder/saved.kzt")};
    frame().dispatch(cmd::Close);
    EXPECT_EQ(titles().size(), 1u);
    EXPECT_TRUE(window->view.doc.modified);
    EXPECT_GE(messages.shown.size(), 3u);  // two prompts and the save's own message
}

TEST_F(ClosePrompt, ShortTitleIsNamedNoname) {
    window->setTitle("x");
    messages.answers = {Answer::Cancel};
    frame().dispatch(cmd::Close);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Noname.kzt is changed - do you want to save before leaving the program ?");
}

TEST_F(Windows, KeysTypeAndMoveInTheActiveWindow) {
    frame().dispatch(cmd::New);
    TTrelmoWindow* w = active();
    QTest::keyClicks(w, "a1b");
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClicks(w, "c");
    QTest::keyClick(w, Qt::Key_Backspace);
    const auto& grid = w->view.doc.grid;
    EXPECT_EQ(grid.at(1, 1).Letter(), 'A');
    EXPECT_EQ(grid.at(2, 1).Letter(), 'B');
    EXPECT_EQ(grid.at(3, 2).Letter(), ' ');  // typed downwards, then cleared by Backspace
    EXPECT_EQ(w->view.cursorRow, 2);
    EXPECT_EQ(w->editing.typeDown, 1);
}

// The usual file keys reach their commands, and the title marks a crossword with unsaved
// changes until it is saved or the change is undone.
TEST_F(Windows, FileKeysGiveTheirCommandsAndTheTitleMarksUnsavedChanges) {
    QApplication::setActiveWindow(&frame());
    const auto press = [](QKeyCombination key) {
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    };
    press(Qt::CTRL | Qt::Key_N);
    ASSERT_EQ(titles(), std::vector<std::string>{"Document - 1"});
    auto* child = static_cast<TTrelmoMDIChild*>(client()->currentSubWindow());
    EXPECT_FALSE(child->isWindowModified());
    QTest::keyClicks(active(), "a");
    EXPECT_TRUE(child->isWindowModified());
    EXPECT_EQ(child->shownTitle().toStdString(), "Document - 1*");
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_FALSE(child->isWindowModified());
    QTest::keyClicks(active(), "b");

    script.fileAnswers = {file("a[*].kzt"), file("copy.kzt")};
    press(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(fs::exists(file("a[*].kzt")));
    EXPECT_FALSE(child->isWindowModified());
    EXPECT_EQ(child->shownTitle().toStdString(), file("a[*].kzt")) << "a path's [*] shows as it is";
    QTest::keyClicks(active(), "c");
    EXPECT_EQ(child->shownTitle().toStdString(), file("a[*].kzt") + "*");
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    EXPECT_EQ(active()->title(), file("copy.kzt"));
    EXPECT_FALSE(child->isWindowModified());

    script.fileAnswers = {std::nullopt};
    press(Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(script.fileDialogs, 3);
    press(Qt::CTRL | Qt::Key_W);
    QApplication::processEvents();
    EXPECT_TRUE(titles().empty());
}

// Tab is no reason to take the keyboard from the grid: typing goes on in the same window.
TEST_F(Windows, TabLeavesTheKeyboardInTheCrosswordWindow) {
    frame().dispatch(cmd::New);
    QApplication::setActiveWindow(&frame());
    TTrelmoWindow* w = active();
    ASSERT_EQ(QApplication::focusWidget(), w);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(QApplication::focusWidget(), w) << key;
    }
    QTest::keyClicks(QApplication::focusWidget(), "ab");
    EXPECT_EQ(w->view.doc.grid.at(1, 1).Letter(), 'A');
    EXPECT_EQ(w->view.doc.grid.at(2, 1).Letter(), 'B');
}

// A new window uses most of the client area; the next one is cascaded below its title bar
// and still lies wholly inside.
TEST_F(Windows, NewWindowsCoverMostOfTheClientAreaCascaded) {
    frame().dispatch(cmd::New);
    frame().dispatch(cmd::New);
    const QList<QMdiSubWindow*> children = client()->subWindowList();
    const QRect area(QPoint(0, 0), client()->viewport()->size());
    const QRect first = children[0]->geometry();
    const QRect second = children[1]->geometry();
    EXPECT_GE(first.width(), area.width() * 3 / 4);
    EXPECT_GE(first.height(), area.height() * 3 / 4);
    EXPECT_GT(second.top(), first.top());
    EXPECT_GT(second.left(), first.left());
    EXPECT_TRUE(area.contains(first));
    EXPECT_TRUE(area.contains(second));
}

TEST_F(Windows, ZoomPromptShowsAndTakesHundredthsOfAPercent) {
    frame().dispatch(cmd::New);
    script.promptAnswers = {"109.50", std::nullopt};
    frame().dispatch(cmd::Zoom);
    EXPECT_DOUBLE_EQ(active()->view.zoom, 1.095);
    frame().dispatch(cmd::Zoom);
    ASSERT_EQ(script.prompts.size(), 2u);
    EXPECT_EQ(script.prompts[0].initial, "109.0");
    EXPECT_EQ(script.prompts[1].initial, "109.50");
    EXPECT_EQ(script.prompts[1].title, "Zoom in or out");
    EXPECT_FALSE(active()->view.doc.modified);
}

TEST_F(Windows, ZoomAndSqueezeBeyondTheDrawableRangeAreRefused) {
    frame().dispatch(cmd::New);
    QApplication::processEvents();
    script.promptAnswers = {"1e300", "1e9"};
    frame().dispatch(cmd::Zoom);
    frame().dispatch(cmd::Squeeze);
    EXPECT_DOUBLE_EQ(active()->view.zoom, 1.09);
    EXPECT_DOUBLE_EQ(active()->view.squeeze, 1.0);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].caption, "Zoom in or out");
    EXPECT_EQ(messages.shown[1].caption, "Sqeeze");
    EXPECT_EQ(messages.shown[1].text,
              "The crossword would be too large to draw; the value is not taken.");

    script.promptAnswers = {"1e300"};
    frame().dispatch(cmd::GeneralZoom);
    EXPECT_DOUBLE_EQ(workspace().settings.zoomPercent, 109.0);
    EXPECT_EQ(messages.shown.size(), 3u);
}

TEST_F(Windows, SizeOfThisCrosswordCountsAsChangeEvenAfterCancel) {
    frame().dispatch(cmd::New);
    script.sizeAnswers = {std::pair{"10", "0"}, std::nullopt};
    frame().dispatch(cmd::Size);
    EXPECT_TRUE(active()->view.doc.modified);
    EXPECT_EQ(active()->view.doc.dimensions().width, 13);

    script.sizeAnswers = {std::pair{"4", "5"}};
    frame().dispatch(cmd::Size);
    EXPECT_EQ(active()->view.doc.grid.width(), 5);
    EXPECT_EQ(active()->view.doc.grid.height(), 4);

    script.sizeAnswers = {std::pair{"20", "30"}};
    frame().dispatch(cmd::DefaultSize);
    EXPECT_EQ(workspace().settings.defaultWidth, 30);
    frame().dispatch(cmd::New);
    EXPECT_EQ(active()->view.doc.dimensions().height, 20);
}

TEST_F(Windows, RightClickOpensTheSeparatorDialogOnTheClickedSquare) {
    frame().dispatch(cmd::New);
    TTrelmoWindow* w = active();
    w->viewport()->grab();  // a paint sets the square size
    ASSERT_GT(w->paintedSquare().width, 0);
    const QPoint second(10 + w->paintedSquare().width + 2, 10 + 2);
    script.separatorAnswers = {SeparatorTrans{true, true}};
    QTest::mouseClick(w->viewport(), Qt::RightButton, Qt::NoModifier, second);
    ASSERT_EQ(script.separatorShown.size(), 1u);
    EXPECT_EQ(w->view.doc.grid.at(2, 1).lineRight, 0);
    EXPECT_EQ(w->view.doc.grid.at(2, 1).lineBottom, 0);
    EXPECT_EQ(w->view.doc.grid.at(1, 1).lineRight, 1);
    EXPECT_TRUE(w->view.doc.modified);
    QTest::mouseClick(w->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(script.separatorShown.size(), 1u);  // outside the grid: nothing
}

TEST_F(Windows, TurningTwiceRestoresTheCrossword) {
    frame().dispatch(cmd::New);
    TTrelmoWindow* w = active();
    QTest::keyClicks(w, "abc");
    frame().dispatch(cmd::Turn90);
    EXPECT_EQ(w->view.doc.dimensions().width, 10);
    EXPECT_EQ(w->view.doc.grid.at(1, 3).Letter(), 'C');
    frame().dispatch(cmd::Turn90);
    EXPECT_EQ(w->view.doc.grid.at(3, 1).Letter(), 'C');
    EXPECT_EQ(w->view.doc.dimensions().width, 13);
}

// Undo and Redo: one step per user action, a typed run as one step, and `modified` true
// exactly while the document differs from its saved (or first) state.
class UndoRedo : public Windows {
protected:
    void SetUp() override {
        Windows::SetUp();
        frame().dispatch(cmd::New);
        window = active();
    }
    bool modified() const { return window->view.doc.modified; }
    char letter(int column, int row) const {
        return window->view.doc.grid.at(column, row).Letter();
    }
    void undo() { frame().dispatch(cmd::Undo); }
    void redo() { frame().dispatch(cmd::Redo); }
    bool enabled(int id) { return frame().action(id)->isEnabled(); }
    TTrelmoWindow* window = nullptr;
};

TEST_F(UndoRedo, ATypedRunIsOneStepAndUndoingItLeavesTheDocumentUnchanged) {
    EXPECT_FALSE(enabled(cmd::Undo));
    EXPECT_FALSE(enabled(cmd::Redo));
    QTest::keyClicks(window, "abc");
    EXPECT_TRUE(modified());
    EXPECT_TRUE(enabled(cmd::Undo));
    EXPECT_FALSE(enabled(cmd::Redo));

    undo();
    EXPECT_EQ(letter(1, 1), 0);
    EXPECT_EQ(letter(3, 1), 0);
    EXPECT_EQ(window->view.cursorColumn, 1);
    EXPECT_FALSE(modified());
    EXPECT_FALSE(enabled(cmd::Undo));
    EXPECT_TRUE(enabled(cmd::Redo));

    redo();
    EXPECT_EQ(letter(3, 1), 'C');
    EXPECT_EQ(window->view.cursorColumn, 4);
    EXPECT_TRUE(modified());
}

TEST_F(UndoRedo, MovingTheCursorOrClearingEndsTheRun) {
    QTest::keyClicks(window, "ab");
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClicks(window, "cd");
    QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_EQ(letter(3, 3), ' ');  // d, cleared again

    undo();  // Backspace
    EXPECT_EQ(letter(3, 3), 'D');
    EXPECT_EQ(window->view.cursorRow, 4);
    undo();  // "cd" downwards
    EXPECT_EQ(letter(3, 2), 0);
    EXPECT_EQ(letter(2, 1), 'B');
    EXPECT_TRUE(modified());
    undo();  // "ab"
    EXPECT_EQ(letter(1, 1), 0);
    EXPECT_FALSE(modified());
}

TEST_F(UndoRedo, UndoingBackToTheSavedStateMakesTheDocumentUnchanged) {
    QTest::keyClicks(window, "ab");
    script.fileAnswers = {file("saved.kzt")};
    frame().dispatch(cmd::Save);
    ASSERT_FALSE(modified());
    QTest::keyClicks(window, "c");  // after a save, a new step
    EXPECT_TRUE(modified());
    undo();
    EXPECT_EQ(letter(3, 1), 0);
    EXPECT_EQ(letter(2, 1), 'B');
    EXPECT_FALSE(modified());
    undo();  // before the saved state
    EXPECT_EQ(letter(1, 1), 0);
    EXPECT_TRUE(modified());
    redo();
    EXPECT_FALSE(modified());

    // A change on top of an undone saved state: that state cannot come back.
    undo();
    QTest::keyClicks(window, "x");
    undo();
    EXPECT_TRUE(modified());
}

TEST_F(UndoRedo, SeparatorsComeBackAndGoAgain) {
    window->viewport()->grab();  // a paint sets the square size
    const QPoint first(10 + 2, 10 + 2);
    script.separatorAnswers = {SeparatorTrans{true, false}};
    QTest::mouseClick(window->viewport(), Qt::RightButton, Qt::NoModifier, first);
    ASSERT_EQ(window->view.doc.grid.at(1, 1).lineRight, 0);
    EXPECT_TRUE(modified());
    undo();
    EXPECT_EQ(window->view.doc.grid.at(1, 1).lineRight, 1);
    EXPECT_EQ(window->view.doc.grid.at(1, 1).lineBottom, 1);
    EXPECT_FALSE(modified());
    redo();
    EXPECT_EQ(window->view.doc.grid.at(1, 1).lineRight, 0);
    EXPECT_TRUE(modified());
}

TEST_F(UndoRedo, SizeUndoBringsBackTheSquaresCutOff) {
    for (int i = 0; i < 12; ++i) QTest::keyClick(window, Qt::Key_Right);
    for (int i = 0; i < 9; ++i) QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClicks(window, "z");
    ASSERT_EQ(letter(13, 10), 'Z');
    script.sizeAnswers = {std::pair{"4", "5"}};
    frame().dispatch(cmd::Size);
    ASSERT_EQ(window->view.doc.grid.width(), 5);

    undo();
    EXPECT_EQ(window->view.doc.grid.width(), 13);
    EXPECT_EQ(window->view.doc.grid.height(), 10);
    EXPECT_EQ(letter(13, 10), 'Z');
    EXPECT_EQ(window->view.cursorColumn, 13);
    EXPECT_TRUE(modified());  // the letter is still typed
    redo();
    EXPECT_EQ(window->view.doc.grid.width(), 5);
    EXPECT_EQ(window->view.doc.grid.height(), 4);
    undo();
    undo();
    EXPECT_EQ(letter(13, 10), 0);
    EXPECT_FALSE(modified());

    // A refused value and Cancel count as a change, and as a step that changes nothing.
    script.sizeAnswers = {std::pair{"10", "0"}, std::nullopt};
    frame().dispatch(cmd::Size);
    EXPECT_TRUE(modified());
    undo();
    EXPECT_FALSE(modified());
    EXPECT_EQ(window->view.doc.grid.width(), 13);
}

TEST_F(UndoRedo, TurnIsUndoneAndRedone) {
    QTest::keyClicks(window, "abc");
    frame().dispatch(cmd::Turn90);
    ASSERT_EQ(window->view.doc.grid.width(), 10);
    undo();
    EXPECT_EQ(window->view.doc.grid.width(), 13);
    EXPECT_EQ(window->view.doc.grid.height(), 10);
    EXPECT_EQ(letter(3, 1), 'C');
    redo();
    EXPECT_EQ(window->view.doc.grid.width(), 10);
    EXPECT_EQ(letter(1, 3), 'C');
    undo();
    undo();
    EXPECT_FALSE(modified());
}

// "Fit clue text" sets the layout of every clue square with text in one step; a square that
// cannot fit is named and kept.
TEST_F(UndoRedo, FitClueTextIsOneStepOverEveryClueSquare) {
    document::Samling& grid = window->view.doc.grid;
    grid.at(1, 1).MakeClue("THISCLUEISFARTOOLONG|B|C");
    grid.at(2, 1).MakeClue("AB|CD");
    grid.at(4, 1).MakeClue(std::string(120, 'W'));
    const document::Samling before = grid;
    frame().dispatch(cmd::FitClueText);
    EXPECT_NE(grid.at(1, 1), before.at(1, 1));
    EXPECT_NE(grid.at(2, 1), before.at(2, 1)) << "fitting squares are fitted too";
    EXPECT_EQ(grid.at(4, 1), before.at(4, 1));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Fit clue text");
    EXPECT_NE(messages.shown[0].text.find("\n4,1: Line 1 \"WWWW"), std::string::npos)
        << messages.shown[0].text;
    const document::Samling fitted = grid;
    undo();
    EXPECT_EQ(grid.at(1, 1), before.at(1, 1));
    EXPECT_EQ(grid.at(2, 1), before.at(2, 1));
    redo();
    EXPECT_EQ(grid.at(1, 1), fitted.at(1, 1));
    EXPECT_EQ(grid.at(2, 1), fitted.at(2, 1));
    // Fitted again, nothing changes and no step is added.
    frame().dispatch(cmd::FitClueText);
    undo();
    EXPECT_EQ(grid.at(1, 1), before.at(1, 1));
}

TEST_F(UndoRedo, EachWindowHasItsOwnHistoryAndTheKeysFollowTheActiveOne) {
    QTest::keyClicks(window, "a");
    frame().dispatch(cmd::New);
    TTrelmoWindow* second = active();
    ASSERT_NE(second, window);
    EXPECT_FALSE(enabled(cmd::Undo));
    QTest::keyClicks(second, "b");
    EXPECT_TRUE(enabled(cmd::Undo));
    QTest::keyClick(second, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(second->view.doc.grid.at(1, 1).Letter(), 0);
    EXPECT_EQ(letter(1, 1), 'A');
    EXPECT_FALSE(enabled(cmd::Undo));
}

TEST_F(Windows, SaveToTheWebWritesTheAppletFilesUnderTheChosenName) {
    frame().dispatch(cmd::New);
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    script.fileAnswers = {file("web.kzt"), std::nullopt};
    frame().dispatch(cmd::SaveToWeb);
    EXPECT_EQ(active()->view.doc.fileData.fileName, file("web"));
    frame().dispatch(cmd::SaveToWeb);
    fs::current_path(before);
    EXPECT_EQ(script.fileDialogs, 2);
    for (const char* name : {"web.los", "web.led", "web_applet_tag.htm", "kryds.tmp"})
        EXPECT_TRUE(fs::is_regular_file(dir / name)) << name;
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Windows, ThicknessPromptsKeepTheOldValueOutsideTheRange) {
    frame().dispatch(cmd::New);
    script.promptAnswers = {"31", "12", "11", "3"};
    frame().dispatch(cmd::ArrowThickness);
    EXPECT_EQ(workspace().settings.arrowThickness, 1);
    frame().dispatch(cmd::ArrowThickness);
    EXPECT_EQ(workspace().settings.arrowThickness, 12);
    frame().dispatch(cmd::LineThickness);
    EXPECT_EQ(workspace().settings.lineThickness, 1);
    frame().dispatch(cmd::LineThickness);
    EXPECT_EQ(workspace().settings.lineThickness, 3);
    EXPECT_EQ(script.prompts[1].initial, "1");
    EXPECT_EQ(script.prompts[0].title, "Tykkelse p\xE5 Pile");
}

TEST_F(Windows, FontCommandsTakeTheChoiceOnlyOnOk) {
    frame().dispatch(cmd::New);
    const render::DrawSettings before = workspace().settings;
    render::FontDescription chosen;
    chosen.setFace("Courier");
    chosen.height = -18;
    const render::Rgb blue{0, 0, 200};

    script.fontAnswers = {std::nullopt, std::nullopt};
    frame().dispatch(cmd::SetFont);
    frame().dispatch(cmd::SolutionFont);
    EXPECT_EQ(workspace().settings.clueFont, before.clueFont);
    EXPECT_EQ(workspace().settings.clueColour, before.clueColour);
    EXPECT_EQ(workspace().settings.solutionFont, before.solutionFont);
    EXPECT_EQ(workspace().settings.solutionColour, before.solutionColour);

    script.fontAnswers = {std::pair{chosen, blue}, std::pair{chosen, blue}};
    frame().dispatch(cmd::SetFont);
    EXPECT_EQ(workspace().settings.clueFont, chosen);
    EXPECT_EQ(workspace().settings.clueColour, blue);
    EXPECT_EQ(workspace().lastPaintClueFont, chosen);
    EXPECT_EQ(active()->view.clueFont, chosen);
    EXPECT_EQ(workspace().settings.solutionFont, before.solutionFont);
    frame().dispatch(cmd::SolutionFont);
    EXPECT_EQ(workspace().settings.solutionFont, chosen);
    EXPECT_EQ(workspace().settings.solutionColour, blue);
    EXPECT_EQ(active()->view.solutionFont, chosen);
}

// Calls `answer` with the next modal dialog once it is up (the dialog's own loop runs it).
void whenDialogShows(std::function<void(QDialog&)> answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        }
    });
    poll->start(10);
}

// The font dialogs open on the font in use, under the face name the settings give (not the
// substitute drawn for it), and say which font they set; OK alone changes nothing.
TEST_F(Windows, FontDialogsOpenOnTheCurrentFontAndOkAloneChangesNothing) {
    frame().dispatch(cmd::New);
    frame().dispatch(cmd::SaveSetup);
    const auto before = platform::readWholeFile(file("Trelmo.ini"));
    ASSERT_TRUE(before);
    QtDialogs realDialogs;
    testing::UseDialogs useReal(dialogs, realDialogs);
    struct Expected {
        int command;
        const char* title;
        const char* face;
        int size;
        int weight;
    };
    for (const Expected& e : {Expected{cmd::SetFont, "Font for clues", "Technical", 20, 600},
                              Expected{cmd::SolutionFont, "Font in solution", "Arial", 20, 400}}) {
        QString title, face;
        int size = 0, weight = 0;
        whenDialogShows([&](QDialog& dialog) {
            title = dialog.windowTitle();
            face = dialog.findChild<QComboBox*>("face")->currentText();
            size = dialog.findChild<QSpinBox*>("size")->value();
            weight = dialog.findChild<QSpinBox*>("weight")->value();
            dialog.accept();
        });
        frame().dispatch(e.command);
        EXPECT_EQ(title.toStdString(), e.title);
        EXPECT_EQ(face.toStdString(), e.face);
        EXPECT_EQ(size, e.size) << e.title;
        EXPECT_EQ(weight, e.weight) << e.title;
    }
    frame().dispatch(cmd::SaveSetup);
    EXPECT_EQ(platform::readWholeFile(file("Trelmo.ini")), before);
}

// Every dialog and message box is wide enough for its whole title: a window manager cuts what
// does not fit ("Size of...sword", "About...llomyr").
TEST_F(Windows, DialogsAreWideEnoughForTheirTitles) {
    frame().dispatch(cmd::New);
    QtDialogs realDialogs;
    testing::UseDialogs useReal(dialogs, realDialogs);
    platform::QtMessages boxes;
    platform::ScopedMessageService useBoxes(boxes);
    std::vector<std::pair<QString, int>> shown;
    const auto measure = [&](QDialog& dialog) {
        shown.emplace_back(dialog.windowTitle(), dialog.width());
        dialog.reject();
    };
    for (int command : {cmd::Zoom, cmd::Size, cmd::About, cmd::SetFont}) {
        whenDialogShows(measure);
        frame().dispatch(command);
    }
    whenDialogShows(measure);
    platform::showMessage("Error to open registry code 2", "DisplayKeyData()");
    // A caption on several lines shows on one in the title; the text keeps its lines.
    QString boxText;
    whenDialogShows([&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) boxText = box->text();
        measure(dialog);
    });
    platform::showMessage(">>X<<\nstrlen 1", "Unknown string in Kpoint\nShall be either\nError ?");
    ASSERT_EQ(shown.size(), 6u);
    for (const auto& [title, width] : shown) {
        EXPECT_GE(width, platform::widthForTitle(title)) << title.toStdString();
    }
    EXPECT_EQ(shown[5].first.toStdString(), "Unknown string in Kpoint Shall be either Error ?");
    EXPECT_EQ(boxText.toStdString(), ">>X<<\nstrlen 1");
}

TEST_F(Windows, SaveSetupWritesTheActiveWindowsSqueezeOrOneHundred) {
    const std::string ini = file("Trelmo.ini");
    frame().dispatch(cmd::SaveSetup);
    EXPECT_EQ(platform::readProfileInt(ini, "Opsat", "Sqeeze", 0), 100);
    frame().dispatch(cmd::New);
    script.promptAnswers = {"90"};
    frame().dispatch(cmd::Squeeze);
    frame().dispatch(cmd::SaveSetup);
    EXPECT_EQ(platform::readProfileInt(ini, "Opsat", "Sqeeze", 0), 90);
    EXPECT_EQ(platform::readProfileInt(ini, "Opsat", "Zoom", 0), 1090);
    EXPECT_EQ(platform::readProfileString(ini, "Opsat", "Pix", ""), "/pictures");
}

// The help window on the screen, or nullptr.
HelpViewer* shownHelp() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<HelpViewer*>(w); viewer && viewer->isVisible())
            return viewer;
    }
    return nullptr;
}

TEST_F(Windows, HelpModeTurnsTheNextCommandIntoHelp) {
    QTest::keyClick(&frame(), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(app->help()->helpMode());
    frame().dispatch(cmd::New);
    EXPECT_TRUE(titles().empty());
    EXPECT_FALSE(app->help()->helpMode());
    HelpViewer* viewer = shownHelp();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->currentAnchor(), HelpViewer::kDefaultTopic);

    QTest::keyClick(&frame(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(&frame(), Qt::Key_Escape);
    EXPECT_FALSE(app->help()->helpMode());
    frame().dispatch(cmd::HelpContents);
    EXPECT_EQ(viewer->currentAnchor(), HelpViewer::kContents);
}

// F1 pressed in the clue editor, delivered as the window system delivers it (to the dialog's
// window first), applies the layout of F1 and leaves the help shut; outside the editor F1 is
// the help again.
TEST_F(Windows, F1InTheClueEditorIsTheLayoutKeyAndElsewhereTheHelp) {
    frame().dispatch(cmd::New);
    bool applied = false;
    QTimer::singleShot(0, [&applied] {
        auto* editor = qobject_cast<clue::TLedeDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        editor->findChild<QPushButton*>("control112")->click();  // Bigger
        ASSERT_NE(editor->editor().working().lineHeight[1], 38.0);
        QTest::keyClick(editor->windowHandle(), Qt::Key_F1);
        applied = editor->editor().working().lineHeight[1] == 38.0;
        editor->reject();
    });
    QTest::keyClick(active(), Qt::Key_Return);
    EXPECT_TRUE(applied) << "slot 0 gives every line 38 percent";
    EXPECT_EQ(shownHelp(), nullptr);

    QApplication::setActiveWindow(&frame());
    QTest::keyClick(frame().windowHandle(), Qt::Key_F1);
    ASSERT_NE(shownHelp(), nullptr);
    EXPECT_EQ(shownHelp()->currentAnchor(), HelpViewer::kDefaultTopic);
}

// Started from another folder, the program finds its help file beside itself; the help
// window comes up inside the client area, clear of the menu bar and toolbar.
TEST_F(Windows, HelpFromTheProgramsFolderOpensInsideTheClientArea) {
    fs::remove(dir / "Vartel.chm");
    const fs::path programDir = dir / "program";
    fs::create_directories(programDir);
    fs::copy_file(fs::path(TRELMO_SOURCE_DIR) / "drawing/resources/help/Vartel.chm",
                  programDir / "VARTEL.CHM");
    workspace().programDir = programDir.string();
    frame().dispatch(cmd::HelpContents);
    EXPECT_TRUE(messages.shown.empty());
    HelpViewer* viewer = shownHelp();
    ASSERT_NE(viewer, nullptr);
    QWidget* client = frame().centralWidget();
    const QRect area(client->mapToGlobal(QPoint(0, 0)), client->size());
    EXPECT_TRUE(area.contains(viewer->frameGeometry()))
        << viewer->frameGeometry().top() << " " << area.top();
}

// Exit (and so closing the main window) ends the program even with the help window open.
TEST_F(Windows, ExitEndsTheProgramWhileTheHelpWindowIsOpen) {
    frame().dispatch(cmd::HelpContents);
    ASSERT_NE(shownHelp(), nullptr);
    QTimer exit;
    exit.setSingleShot(true);
    QObject::connect(&exit, &QTimer::timeout, &frame(), [this] { frame().dispatch(cmd::Exit); });
    exit.start(0);
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QApplication::exit(1); });
    stillRunning.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(frame().isVisible());
}

// Whether anything but white is painted inside `square`, its lines left out.
bool inkInside(const QImage& image, const render::Rect& square) {
    for (int y = square.top + 2; y < square.bottom - 1; ++y)
        for (int x = square.left + 2; x < square.right - 1; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

// The markup element an example shows: the first line that starts with a markup character.
char elementOf(const std::string& clue) {
    bool lineStart = true;
    for (char c : clue) {
        if (lineStart && render::isMarkup(c)) return c;
        lineStart = c == '|';
    }
    return 0;
}

// Every markup example of the help is drawn by the grid painting in the middle of three rows
// of three squares: its clue square holds ink, and a square around it only where the element
// is described to reach (right into the next square, left into the previous one, up into the
// square above); nothing is drawn above its square where a top row would lose it.
TEST_F(Windows, HelpMarkupExamplesDrawWhereTheyAreDescribed) {
    std::ifstream help(file("Vartel.chm"), std::ios::binary);
    const std::string html((std::istreambuf_iterator<char>(help)), {});
    const std::map<char, std::pair<int, int>> reach = {
        {'~', {2, 1}}, {'>', {3, 2}}, {'#', {3, 2}}, {'\xBD', {1, 2}}, {'<', {1, 2}}};
    std::set<char> shown;
    const std::regex picture("src=\"(markup:[^\"]*)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), picture);
         it != std::sregex_iterator(); ++it) {
        const QString source = QString::fromStdString((*it)[1].str()).replace("&amp;", "&");
        const MarkupExample example = markupExampleOf(QUrl(source));
        const char element = elementOf(example.clue);
        ASSERT_NE(element, 0) << example.clue;
        shown.insert(element);
        const QImage image = markupPicture(example, workspace().settings, 72);
        const render::CrosswordView view = markupView(example, workspace().settings);
        const render::SquareSize size = render::paintedSquareSize(view, markupClientHeight(72));
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 3; ++column) {
                const bool mayReach =
                    reach.count(element) && reach.at(element) == std::pair{column, row};
                const bool ink =
                    inkInside(image, render::cluePlaceOf(size, view.margin, column, row).square);
                if (column == 2 && row == 2)
                    EXPECT_TRUE(ink) << example.clue;
                else
                    EXPECT_EQ(ink, mayReach) << example.clue << " at " << column << "," << row;
            }
    }
    EXPECT_EQ(shown.size(), 15u);  // every element of the markup has its example

    HelpViewer viewer(workspace().settings);
    viewer.showDocument(file("Vartel.chm"), HelpViewer::kContents);
    EXPECT_TRUE(viewer.toPlainText().contains("Clue markup"));
}

TEST_F(Windows, EveryStartWritesTheRegistration) {
    const platform::RegistryKey root(platform::Hive::ClassesRoot);
    const std::string program = QApplication::applicationFilePath().toStdString();
    EXPECT_EQ(root.open(".KZT")->readString(""), "Trelmo.Document.1");
    EXPECT_EQ(root.open("Trelmo.Document.1\\DefaultIcon")->readString(""), program + ",1");
    EXPECT_EQ(root.open("Trelmo.Application\\DefaultIcon")->readString(""), program);
}

class Unregister : public Windows {
protected:
    void SetUp() override {
        arguments = {"-UNREG"};
        Windows::SetUp();
    }
};

TEST_F(Unregister, RemovesTheSixKeysAndTheProgramRunsOn) {
    const platform::RegistryKey root(platform::Hive::ClassesRoot);
    for (const char* key : {"Trelmo.Application", "Trelmo.Document.1", ".KZT"}) {
        EXPECT_FALSE(root.open(key)) << key;
    }
    EXPECT_TRUE(frame().isVisible());
}

// `Trelmo FILE...`: each file opens in its own window, as Open opens it, in the given order.
class StartWithFiles : public Windows {
protected:
    void SetUp() override {
        arguments = {QString::fromStdString(sample), "-unreg", "relative.kzt"};
        Windows::SetUp();
    }
    const std::string sample = std::string(TRELMO_SOURCE_DIR) + "/examples/sample13x10.kzt";
};

TEST_F(StartWithFiles, EachFileOpensInAWindowOfItsOwn) {
    EXPECT_EQ(titles(), (std::vector<std::string>{sample, file("relative.kzt")}));
    EXPECT_FALSE(client()->crosswordWindows()[0]->view.doc.untitled);
}

TEST(fileArguments, EveryWordThatIsNoOptionMadeAbsoluteAndNormal) {
    EXPECT_EQ(
        fileArguments({"a.kzt", "-unreg", "/UNREG", "/home/x/u.kzt", "wd/../sub/b.KZT"}, "/work"),
        (std::vector<std::string>{"/work/a.kzt", "/home/x/u.kzt", "/work/sub/b.KZT"}));
    EXPECT_TRUE(fileArguments({"-u", "--x"}, "/work").empty());
}

// A menu item or toolbar button without a row would silently do nothing; a row without an
// item could never be chosen.
TEST(CommandTable, EveryMenuItemAndButtonHasARowAndEveryRowAnItem) {
    for (const resources::MenuPopup& popup : resources::menuBar()) {
        for (const resources::MenuItem& item : popup.items) {
            EXPECT_NE(findCommand(item.id), nullptr) << item.text;
        }
    }
    for (const resources::ToolbarEntry& entry : resources::toolbarLayout()) {
        if (entry.id) {
            EXPECT_NE(findCommand(entry.id), nullptr) << entry.id;
        }
    }
    for (const Command& command : commands()) {
        const bool keyOnly = command.id == cmd::SqueezeFontKey;
        EXPECT_TRUE(resources::findMenuItem(command.id) || keyOnly) << command.id;
    }
}

TEST(UnregisterOption, AnyCaseInsensitivePrefixAfterASwitch) {
    EXPECT_TRUE(wantsUnregister({"/UNREG"}));
    EXPECT_TRUE(wantsUnregister({"file.kzt", "-u"}));
    EXPECT_TRUE(wantsUnregister({"-Unregister"}));
    EXPECT_FALSE(wantsUnregister({"-unregistered"}));
    EXPECT_FALSE(wantsUnregister({"unreg"}));
    EXPECT_FALSE(wantsUnregister({"-x"}));
}

// Calls `answer` with the modal dialog titled `title` once it is up.
void whenDialogTitled(const QString& title, std::function<void(QDialog&)> answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, title, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->windowTitle() == title) {
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        }
    });
    poll->start(10);
}

// "Serie(s) of images" over a changed crossword: the close question first (Cancel stops before
// anything is loaded, No goes on); a file that cannot be loaded is skipped, and the window ends
// with the last file loaded under its own name.
TEST_F(ClosePrompt, SeriesAsksBeforeReplacingAndSkipsUnloadableFiles) {
    const fs::path sample = fs::path(TRELMO_SOURCE_DIR) / "examples/sample13x10.kzt";
    fs::copy_file(sample, dir / "s001.kzt");
    std::ofstream(dir / "s002.kzt") << "not a crossword";
    fs::copy_file(sample, dir / "s003.kzt");
    const auto fillSeries = [&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("input")->setText(QString::fromStdString(file("s+++.kzt")));
        dialog.findChild<QLineEdit*>("from")->setText("1");
        dialog.findChild<QLineEdit*>("to")->setText("3");
        dialog.findChild<QLineEdit*>("output")->setText(QString::fromStdString(file("i++.tif")));
        dialog.accept();
    };

    messages.answers = {Answer::Cancel};
    whenDialogTitled("Multiple print", fillSeries);
    frame().dispatch(cmd::ImageSeries);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Save before termination ?");
    EXPECT_TRUE(window->view.doc.modified);
    EXPECT_EQ(window->title(), "Document - 1");

    messages.shown.clear();
    messages.answers = {Answer::No};
    whenDialogTitled("Multiple print", [&](QDialog& dialog) {
        whenDialogTitled("Output current crossword as an image-file",
                         [](QDialog& settings) { settings.accept(); });
        fillSeries(dialog);
    });
    frame().dispatch(cmd::ImageSeries);
    EXPECT_TRUE(fs::exists(dir / "i01.tif"));
    EXPECT_FALSE(fs::exists(dir / "i02.tif")) << "the unloadable file is not replaced";
    EXPECT_TRUE(fs::exists(dir / "i03.tif"));
    EXPECT_FALSE(window->view.doc.modified);
    EXPECT_EQ(window->title(), file("s003.kzt"));
    EXPECT_EQ(workspace().bunkTrans.from, "1") << "the entries are kept for the next time";
    EXPECT_TRUE(frame().statusBar()->currentMessage().isEmpty());
}

// Printer output: the print dialog once for every file loaded, none for the file refused.
TEST_F(Windows, SeriesToThePrinterShowsThePrintDialogForEveryFile) {
    const fs::path sample = fs::path(TRELMO_SOURCE_DIR) / "examples/sample13x10.kzt";
    fs::copy_file(sample, dir / "p001.kzt");
    std::ofstream(dir / "p002.kzt") << "not a crossword";
    fs::copy_file(sample, dir / "p003.kzt");
    frame().dispatch(cmd::New);
    QPrinter& printer = app->printer().get().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file("series.pdf")));

    int printDialogs = 0;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [&printDialogs] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && qobject_cast<QPrintDialog*>(dialog)) {
            ++printDialogs;
            dialog->accept();
        }
    });
    poll->start(10);
    whenDialogTitled("Multiple print", [&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("input")->setText(QString::fromStdString(file("p+++.kzt")));
        dialog.findChild<QLineEdit*>("from")->setText("1");
        dialog.findChild<QLineEdit*>("to")->setText("3");
        dialog.findChild<QRadioButton*>("printer")->setChecked(true);
        dialog.accept();
    });
    frame().dispatch(cmd::ImageSeries);
    delete poll;
    EXPECT_EQ(printDialogs, 2);
    // Each crossword printed to a file of its own name, beside the file first chosen.
    EXPECT_TRUE(fs::exists(dir / "p001.pdf"));
    EXPECT_TRUE(fs::exists(dir / "p003.pdf"));
    EXPECT_TRUE(workspace().bunkTrans.printer);
}

TEST(StartWithoutInstallation, ReportsTheMissingPictureFolder) {
    qtApp();
    const platform::testing::TempFolder temp("trelmo-bare");
    const fs::path dir = temp.fsPath();
    ::setenv("CROSSWORD_REGISTRY", (dir / "registry").c_str(), 1);
    platform::MessageRecorder messages;
    platform::ScopedMessageService useRecorder(messages);
    {
        testing::ScriptedDialogs script;
        TTrelmoApp app(dir.string(), script);
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[0].text, "Error to open registry code 2");
        EXPECT_EQ(messages.shown[0].caption, "DisplayKeyData()");
        EXPECT_EQ(messages.shown[1].text,
                  "The program is not correctly installed\nRun setup on the CD");
        EXPECT_EQ(messages.shown[1].icon, platform::Icon::Stop);
    }
}

}  // namespace
}  // namespace shell
