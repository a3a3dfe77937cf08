#include "drawing/shell/trelmoapp.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QStatusBar>
#include <cstdio>

#include "drawing/output/apxpreviewwin.h"
#include "drawing/output/fontsubstitutes.h"
#include "drawing/output/printrun.h"
#include "drawing/resources/icons.h"
#include "drawing/shell/aboutdialog.h"
#include "drawing/shell/commandline.h"
#include "drawing/shell/dialogs.h"
#include "drawing/shell/gridediting.h"
#include "drawing/shell/handover.h"
#include "drawing/shell/helpviewer.h"
#include "drawing/shell/paintsurface.h"
#include "drawing/shell/picmaruchooser.h"
#include "drawing/shell/registration.h"
#include "drawing/shell/settingsfile.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmomdichild.h"
#include "drawing/shell/trelmomdiclient.h"
#include "drawing/shell/trelmowindow.h"
#include "drawing/words/basedialog.h"
#include "drawing/words/opslagsdia.h"
#include "drawing/words/reviewcommand.h"
#include "drawing/words/slettedia.h"
#include "drawing/words/symbase.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace shell {

namespace {

constexpr const char* kHelpFile = "Vartel.chm";

// The font dialog on copies; the font and colour take the choice only when it is confirmed.
bool chooseFontAndColour(const char* title, render::FontDescription& font, render::Rgb& colour) {
    render::FontDescription chosenFont = font;
    render::Rgb chosenColour = colour;
    if (!dialogs().chooseFont(title, chosenFont, chosenColour)) return false;
    font = chosenFont;
    colour = chosenColour;
    return true;
}

void warnIfNotInstalled(const std::string& pictureDir) {
    if (pictureDir.size() < 2) {
        platform::showMessage("The program is not correctly installed\nRun setup on the CD",
                              "Error", platform::Icon::Stop);
    }
}

}  // namespace

TTrelmoApp::TTrelmoApp(const std::string& workDir) {
    // The same faces for the settings' font names as the command line's pictures.
    output::InstallFontSubstitutes();
    startDir = workDir;
    if (QCoreApplication::instance())
        programDir = QCoreApplication::applicationDirPath().toStdString();
    handOverBlock = kHandOverBlock;
    handOverMessage = kHandOverMessage;
    settingsPath = SettingsPath(workDir);
    recentFiles.open(settingsPath);
    platform::Profile profile;
    profile.load(settingsPath);
    pictureDir = ReadPictureFolder();
    ReadSettings(profile, settings, pictureDir);
    paintContext.currentClueFont = settings.clueFont;
    warnIfNotInstalled(pictureDir);
}

TTrelmoApp::~TTrelmoApp() {
    if (qApp) qApp->removeEventFilter(this);
    if (helpMode_) QApplication::restoreOverrideCursor();
    frame_.reset();
    helpViewer_.reset();
}

void TTrelmoApp::InitInstance(const QStringList& arguments) {
    frame_ = std::make_unique<TTrelmoFrame>(*this);
    frame_->client()->startHandOver(handOverBlock, handOverMessage);
    frame_->showMaximized();
    qApp->installEventFilter(this);
    pictureLibrary = std::make_unique<PicmaruChooser>(programDir);
    picturePlacing.chooser = pictureLibrary.get();
    warnIfNotInstalled(ReadPictureFolder());

    std::vector<std::string> words;
    for (const QString& a : arguments) words.push_back(a.toStdString());
    if (WantsUnregister(words)) {
        RemoveRegistration();
    } else {
        WriteRegistration(QApplication::applicationFilePath().toStdString());
    }
    // Files named on the command line (a double-click in a file manager) open as Open does.
    for (const std::string& file : FileArguments(words, startDir)) {
        frame_->client()->OpenCrossword(file);
    }
}

void TTrelmoApp::WordDatabase() {
    if (wordBase) words::openWordDialog(*wordBase, frame_.get());
}

void TTrelmoApp::WordInformation() {
    if (wordBase) wordBase->showInformation();
}

void TTrelmoApp::WordsInCrossword() {
    TTrelmoWindow* window = activeCrosswordWindow();
    if (!window) return;
    words::runWordReview(
        window->view.doc.grid, wordBase, collectFileNames, [this](words::WordReview& review) {
            words::opslagsdia dialog(review, wordBase, collectFileNames, startDir, frame_.get());
            return dialog.exec() == QDialog::Accepted;
        });
}

void TTrelmoApp::DefineFilenames() {
    words::defineCollectFileNames(collectFileNames, startDir, frame_.get());
}

void TTrelmoApp::GeneralZoom() {
    char initial[64];
    std::snprintf(initial, sizeof initial, "%.2f", settings.zoomPercent);
    const auto answer = dialogs().prompt("Zoom in or out", "Write a general Zoom-%", initial, 7);
    if (!answer) return;
    const double zoomPercent = ReadReal(*answer);
    // New windows open in the frame's client area with the default size of new crosswords.
    const int clientHeight = frame_ ? frame_->client()->viewport()->height() : 0;
    if (!DrawableOrSay(clientHeight, zoomPercent * 0.01, settings.squeeze, settings.defaultWidth,
                       settings.defaultHeight, render::kWindowMargin, "Zoom in or out"))
        return;
    settings.zoomPercent = zoomPercent;
}

bool TTrelmoApp::SaveSetup() {
    std::optional<double> squeeze;
    if (TTrelmoWindow* w = activeCrosswordWindow()) squeeze = w->view.squeeze;
    platform::Profile profile;
    profile.load(settingsPath);
    WriteSettings(profile, settings, pictureDir, squeeze);
    std::string error;
    if (profile.save(settingsPath, &error)) return true;
    platform::showMessage(settingsPath + "\n" + error, "Save setup", platform::Icon::Stop);
    return false;
}

void TTrelmoApp::ToggleCentreText() {
    settings.centreText = settings.centreText ? 0 : 1;
    repaintActiveCrossword();
}

void TTrelmoApp::LineThickness() {
    if (settings.lineThickness < 0) settings.lineThickness = 4;
    AskThickness(dialogs(), "Tykkelse p\xE5 Streger", "Angiv ny stregtykkelse",
                 settings.lineThickness, 0, 10);
    repaintActiveCrossword();
}

void TTrelmoApp::LetterThickness() {
    if (settings.letterWeight < 0) settings.letterWeight = 0;
    AskThickness(dialogs(), "Hvor fede skal bogstaverne v\xE6re", "Angiv ny tykkelse",
                 settings.letterWeight, 0, 1000);
    repaintActiveCrossword();
}

void TTrelmoApp::SetClueFont() {
    if (!chooseFontAndColour("Font for clues", settings.clueFont, settings.clueColour)) return;
    paintContext.currentClueFont = settings.clueFont;
    if (TTrelmoWindow* w = activeCrosswordWindow()) w->view.clueFont = settings.clueFont;
    repaintActiveCrossword();
}

void TTrelmoApp::SetSolutionFont() {
    if (!chooseFontAndColour("Font in solution", settings.solutionFont, settings.solutionColour)) {
        return;
    }
    if (TTrelmoWindow* w = activeCrosswordWindow()) w->view.solutionFont = settings.solutionFont;
    repaintActiveCrossword();
}

void TTrelmoApp::SqueezeFont() {
    char initial[32];
    std::snprintf(initial, sizeof initial, "%.1d", static_cast<int>(settings.fontSqueeze));
    const auto answer = dialogs().prompt(
        "Squezze the font", "Specify narrowing of the font (cw in percent)", initial, 3);
    if (!answer) return;
    const int value = ReadInt(*answer);
    if (value >= 6 && value <= 9999) settings.fontSqueeze = value;
    repaintActiveCrossword();
}

void TTrelmoApp::DefaultSize() {
    const auto size = AskSize(dialogs(), settings.defaultWidth, settings.defaultHeight, [] {});
    if (!size) return;
    settings.defaultWidth = size->width;
    settings.defaultHeight = size->height;
}

output::ExportWindow TTrelmoApp::activeExportWindow() {
    output::ExportWindow window = activeCrosswordWindow()->exportWindow();
    if (frame_) {
        QStatusBar* bar = frame_->statusBar();
        window.status = [bar](const QString& text) { bar->showMessage(text); };
    }
    return window;
}

void TTrelmoApp::ImageFile() {
    if (!activeCrosswordWindow()) return;
    output::ImageFileCommand(activeExportWindow(), {settings, paintContext, exportSettings});
}

void TTrelmoApp::BackgroundColor() { output::BackgroundColorCommand(frame_.get(), exportSettings); }

void TTrelmoApp::ExportPdf() {
    if (!activeCrosswordWindow()) return;
    output::VectorExportCommand(activeExportWindow(), {settings, paintContext, exportSettings},
                                output::VectorFormat::Pdf);
}

void TTrelmoApp::ExportSvg() {
    if (!activeCrosswordWindow()) return;
    output::VectorExportCommand(activeExportWindow(), {settings, paintContext, exportSettings},
                                output::VectorFormat::Svg);
}

void TTrelmoApp::ImageSeries() {
    TTrelmoWindow* window = activeCrosswordWindow();
    if (!window) return;
    output::SeriesWindow seriesWindow;
    // The window is titled with the file it shows, so a later Save writes there and not under
    // the name of the crossword the series replaced.
    seriesWindow.load = [this, window](const std::string& path) {
        if (!window->Load(path, startDir)) return false;
        if (TTrelmoMDIChild* child = window->child()) child->setTitle(path);
        return true;
    };
    seriesWindow.mayReplace = [window] { return window->CanClose(); };
    // As Print does, with the print dialog shown for every file.
    seriesWindow.print = [this, window] { return printWindow(*window); };
    output::SeriesCommand(activeExportWindow(), {settings, paintContext, exportSettings}, bunkTrans,
                          seriesWindow);
}

output::AppPrinter& TTrelmoApp::Printer() {
    // Qt tells no change of the system's default printer, so it is looked at on each use: a
    // printer made for another default (or reporting itself unusable) is made anew.
    const std::string defaultNow = output::DefaultPrinterName();
    if (printer_ && output::PrinterNeedsRefresh(printer_->madeForDefault(), defaultNow,
                                                printer_->printer().isValid())) {
        printer_.reset();
    }
    if (!printer_) printer_ = std::make_unique<output::AppPrinter>(defaultNow);
    return *printer_;
}

void TTrelmoApp::Print() {
    if (TTrelmoWindow* window = activeCrosswordWindow()) printWindow(*window);
}

bool TTrelmoApp::printWindow(TTrelmoWindow& window) {
    output::AppPrinter& printer = Printer();
    output::TApxPrintout printout(window.title().substr(0, 259), printer, window.view, settings,
                                  paintContext);
    const render::RaisedPrintDepth printing(paintContext);
    return output::PrintPrintout(printout, printer, frame_.get(), true);
}

void TTrelmoApp::PrintPreview() {
    TTrelmoWindow* window = activeCrosswordWindow();
    if (!window || !frame_) return;
    output::AppPrinter& printer = Printer();
    const render::RaisedPrintDepth printing(paintContext);
    output::TApxPreviewWin preview(printer, window->view, settings, paintContext,
                                   [this] { Print(); });
    preview.setWindowTitle(frame_->windowTitle().left(255));
    preview.setWindowIcon(resources::programIcon());
    // The preview takes the main window's place while it is open, and gives its own back.
    preview.setGeometry(frame_->geometry());
    if (frame_->isMaximized()) preview.setWindowState(Qt::WindowMaximized);
    preview.show();
    frame_->hide();
    preview.exec();
    if (preview.isMaximized()) {
        frame_->showMaximized();
    } else {
        frame_->showNormal();
        frame_->setGeometry(preview.geometry());
    }
}

void TTrelmoApp::PrintSetup() { output::PrinterSetup(Printer(), frame_.get()); }

TTrelmoWindow* TTrelmoApp::activeCrosswordWindow() const {
    return frame_ ? frame_->client()->activeCrosswordWindow() : nullptr;
}

void TTrelmoApp::repaintActiveCrossword() {
    if (frame_) frame_->client()->repaintActiveAndFrame();
}

void TTrelmoApp::openHelp(const char* anchor) {
    // The working folder first; a program started from elsewhere finds it in its own folder.
    auto path = platform::findFileNoCase(startDir, kHelpFile);
    if (!path && !programDir.empty()) path = platform::findFileNoCase(programDir, kHelpFile);
    if (!path) {
        platform::showMessage(std::string("Cannot find the help file ") + kHelpFile, "Help",
                              platform::Icon::Exclamation);
        return;
    }
    if (!helpViewer_) helpViewer_ = std::make_unique<HelpViewer>(settings, paintContext);
    helpViewer_->showDocument(*path, anchor, frame_.get());
}

void TTrelmoApp::HelpContents() { openHelp(HelpViewer::kContents); }

void TTrelmoApp::HelpDefaultTopic() { openHelp(HelpViewer::kDefaultTopic); }

void TTrelmoApp::About() {
    TTrelmoAboutDlg dialog(frame_.get());
    dialog.exec();
}

void TTrelmoApp::setHelpMode(bool on) {
    if (on == helpMode_) return;
    helpMode_ = on;
    if (on) {
        QApplication::setOverrideCursor(resources::helpCursor());
    } else {
        QApplication::restoreOverrideCursor();
    }
}

bool TTrelmoApp::takeHelpRequest() {
    if (!helpMode_ && !f1Down_) return false;
    setHelpMode(false);
    return true;
}

bool TTrelmoApp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) f1Down_ = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            // In an open menu: choosing the highlighted item now opens the help.
            setHelpMode(true);
            QApplication::postEvent(
                menu, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            return true;
        }
        if (key->modifiers() & Qt::ShiftModifier) {
            setHelpMode(true);
            return true;
        }
        if (!key->isAutoRepeat()) {
            f1Down_ = true;
            HelpDefaultTopic();
        }
        return true;
    }
    if (key->key() == Qt::Key_Escape && helpMode_) {
        setHelpMode(false);
        return true;
    }
    return false;
}

}  // namespace shell
