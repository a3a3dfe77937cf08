#pragma once
// The drawing program as a process: its settings, picture folder, recent files and help
// state, the main frame, and the commands that change the drawing settings or the settings
// file, and open the help.
#include <QObject>
#include <QStringList>
#include <memory>
#include <string>

#include "drawing/clue/layoutstore.h"
#include "drawing/document/crossword.h"
#include "drawing/output/exportsettings.h"
#include "drawing/output/imageexportcommands.h"
#include "drawing/output/seriescommand.h"
#include "drawing/render/drawsettings.h"
#include "drawing/render/paintcontext.h"
#include "drawing/shell/dialogfiledata.h"
#include "drawing/shell/picturechooser.h"
#include "drawing/shell/pictureplacing.h"
#include "drawing/shell/recentfiles.h"
#include "drawing/words/collectfilenames.h"

namespace output {
class AppPrinter;
}

namespace words {
class SymBase;
}

namespace shell {

class TTrelmoFrame;
class TTrelmoWindow;
class HelpViewer;

class TTrelmoApp : public QObject {
    Q_OBJECT
public:
    // Reads the settings file of `workDir` (the working directory at start) into `settings`
    // and the picture folder from the registry and the settings.
    explicit TTrelmoApp(const std::string& workDir);
    ~TTrelmoApp() override;
    TTrelmoApp(const TTrelmoApp&) = delete;
    TTrelmoApp& operator=(const TTrelmoApp&) = delete;

    // Builds and shows the main frame, then writes (or with the unregister option removes)
    // the registration and opens the files named. `arguments` are the command-line words
    // after the program name.
    void InitInstance(const QStringList& arguments);
    TTrelmoFrame* frame() const { return frame_.get(); }

    // Word database and Information: the word dialog and the information box of the word base.
    void WordDatabase();
    void WordInformation();
    // Words in this crossword: the review of the active window's solution words; Define
    // filenames: the names of the files the review collects words into.
    void WordsInCrossword();
    void DefineFilenames();

    void GeneralZoom();
    // Writes the settings section; the active crossword window's squeeze when there is one.
    bool SaveSetup();
    // Drawing-settings commands; each repaints the active crossword window.
    void ToggleCentreText();
    void LineThickness();
    void LetterThickness();
    // The clue or solution font into the settings and the active window's copy.
    void SetClueFont();
    void SetSolutionFont();
    void SqueezeFont();
    // The size of crosswords made from now on.
    void DefaultSize();
    // Image export of the active crossword window, with the run's export settings; progress
    // goes to the frame's status bar.
    void ImageFile();
    void BackgroundColor();
    void ExportPdf();
    void ExportSvg();
    // "Serie(s) of images": the series dialog, then each file into the active crossword window
    // and out as an image or on the printer.
    void ImageSeries();
    // Printing of the active crossword window on the application printer.
    void Print();
    void PrintPreview();
    void PrintSetup();
    // The application printer, made on first need and kept for the run.
    output::AppPrinter& Printer();
    void HelpContents();
    void HelpDefaultTopic();
    void About();

    // Context-help mode (Shift+F1): the help cursor until Esc or a command.
    bool helpMode() const { return helpMode_; }
    void setHelpMode(bool on);
    // True when a command chosen now must open the help instead (help mode or F1 held).
    bool takeHelpRequest();

    // The program's one set of drawing settings and the one paint context; every window, the
    // help's pictures and later outputs get them from here.
    render::DrawSettings settings;
    render::PaintContext paintContext;
    output::ExportSettings exportSettings;  // the image export's, for this run only
    output::BunkTrans bunkTrans;            // the series dialog's entries, for this run only

    std::string startDir;      // working directory at start
    std::string programDir;    // the program file's folder: the help file when not in startDir
    std::string settingsPath;  // the settings file in startDir
    std::string pictureDir;
    DialogFileData kztFileData;
    // The picture chooser "Picmaru.dll", loaded when the main frame is made (null before).
    std::unique_ptr<PictureChooser> pictureLibrary;
    // Placing pictures with the folders above, the chooser and the bitmap file dialog's data.
    PicturePlacing picturePlacing{pictureDir, startDir};
    RecentFiles recentFiles;
    // The clue layouts on the function keys, read at the clue editor's first opening.
    clue::LayoutStore layoutStore;
    // The word-base access made at start-up beside the application (not owned; may be null).
    words::SymBase* wordBase = nullptr;
    words::CollectFileNames collectFileNames;  // for this run only
    // Names of the hand-over block and message the main window listens under.
    std::string handOverBlock;
    std::string handOverMessage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openHelp(const char* anchor);
    TTrelmoWindow* activeCrosswordWindow() const;
    // `window`'s crossword on the application printer, the print dialog first; true when printed.
    bool printWindow(TTrelmoWindow& window);
    // The active window as the image export sees it, with the status bar for its progress.
    output::ExportWindow activeExportWindow();
    void repaintActiveCrossword();

    std::unique_ptr<TTrelmoFrame> frame_;
    std::unique_ptr<HelpViewer> helpViewer_;
    std::unique_ptr<output::AppPrinter> printer_;
    bool helpMode_ = false;
    bool f1Down_ = false;
};

}  // namespace shell
