#include "drawing/shell/trelmoapp.h"

#include <QApplication>

#include "drawing/render/qt/fontsubstitutes.h"
#include "drawing/shell/commandhandlers.h"
#include "drawing/shell/commandline.h"
#include "drawing/shell/helpservice.h"
#include "drawing/shell/printcommands.h"
#include "drawing/shell/recoverykeeper.h"
#include "drawing/shell/registration.h"
#include "drawing/shell/trelmoframe.h"
#include "drawing/shell/trelmomdiclient.h"
#include "drawing/shell/workspace.h"

namespace shell {

namespace {

std::string programFolder() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath().toStdString()
                                        : std::string();
}

}  // namespace

TTrelmoApp::TTrelmoApp(const std::string& workDir, Dialogs& dialogs)
    : dialogs_(dialogs), printer_(std::make_unique<ProgramPrinter>()) {
    // The same faces for the settings' font names as the command line's pictures.
    render::installFontSubstitutes();
    workspace_ = std::make_unique<Workspace>(workDir, programFolder());
}

TTrelmoApp::~TTrelmoApp() {
    // A run that ends in order leaves no recovery copies, unless a window is still unsaved.
    if (recovery_) recovery_->endRun();
    recovery_.reset();
    // The help goes first: its window and key filter refer to the frame.
    help_.reset();
    frame_.reset();
}

void TTrelmoApp::initInstance(const QStringList& arguments) {
    Workspace& ws = *workspace_;
    auto* client = new TTrelmoMDIClient(ws, dialogs_);
    frame_ = std::make_unique<TTrelmoFrame>(client, *this, ws.settings, ws.recentFiles);
    client->startHandOver(ws.handOver);
    frame_->showMaximized();
    help_ = std::make_unique<HelpService>(ws, frame_.get());
    ws.loadPictureChooser();
    warnIfNotInstalled(readPictureFolder());

    std::vector<std::string> words;
    for (const QString& a : arguments) words.push_back(a.toStdString());
    if (wantsUnregister(words)) {
        removeRegistration();
    } else {
        writeRegistration(QApplication::applicationFilePath().toStdString());
    }
    // Files named on the command line (a double-click in a file manager) open as Open does,
    // which offers a copy of the file that a crash left first; then the other copies are offered.
    recovery_ = std::make_unique<RecoveryKeeper>(*client, ws.recoveryRoot);
    for (const std::string& file : fileArguments(words, ws.startDir)) client->OpenCrossword(file);
    recovery_->offerRecovered();
}

CommandContext TTrelmoApp::context() const {
    TTrelmoMDIClient& client = *frame_->client();
    return {
        *workspace_, dialogs_, *help_, *printer_, *frame_, client, client.activeCrosswordWindow()};
}

void TTrelmoApp::dispatch(int id) {
    if (help_ && help_->takeHelpRequest()) {
        help_->helpDefaultTopic();
        return;
    }
    if (const Command* command = findCommand(id)) carryOut(*command, context());
}

bool TTrelmoApp::isEnabled(int id, const TTrelmoWindow* activeWindow) const {
    // A command that nothing answers is greyed.
    const Command* command = findCommand(id);
    return command && isAvailable(*command, activeWindow);
}

void TTrelmoApp::openRecent(const std::string& path) {
    if (help_ && help_->takeHelpRequest()) {
        help_->helpDefaultTopic();
        return;
    }
    frame_->client()->OpenCrossword(path);
}

}  // namespace shell
