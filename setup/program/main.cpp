// The installation wizard `setup`.
#include <QApplication>
#include <cstring>

#include "platform/messages.h"
#include "platform/qt/qtmessages.h"
#include "setup/common/systemlookups.h"
#include "setup/common/texts.h"
#include "setup/common/wizardmessages.h"
#include "setup/engine/prerequisites.h"
#include "setup/program/silentinstall.h"
#include "setup/program/tfrmcopyingfiles.h"
#include "setup/wizard/core/wizard.h"
#include "setup/wizard/pages/setupwizardwindow.h"
#include "setup/wizard/pages/tfrmbackground.h"
#include "setup/wizard/pages/tfrmgermandlg.h"

int main(int argc, char* argv[]) {
    // Modes without windows are dispatched here, before any window or QApplication exists.
    if (auto exitCode = engine::runSilentIfAsked(argc, argv)) return *exitCode;

    QApplication app(argc, argv);
    // With this off, the program ends only through the ended and closed connections below, not
    // when a page or dialog closes.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::QtMessages boxes;
    boxes.setButtonText(platform::Answer::Yes, wizard::uiTexts().yes);
    boxes.setButtonText(platform::Answer::No, wizard::uiTexts().no);
    // Every message box shown while the wizard runs goes through boxes, with Yes and No labelled
    // from the wizard's texts, until messages leaves scope at the end of main.
    platform::ScopedMessageService messages(boxes);

    wizard::Wizard wizard;
    wizard::pages::TfrmBackground backdrop;
    wizard::pages::SetupWizardWindow pages(wizard, &backdrop);
    wizard::pages::TfrmGermanDlg germanDialog(&backdrop);
    // The wizard reaches the German dialog only through this callback; it is cleared after the
    // loop so nothing calls into germanDialog once main's windows go.
    wizard::setGermanDialog(
        [&](const std::string& question) { return germanDialog.ask(question); });
    wizard::pages::TfrmCopyingFiles copyingPage(&backdrop);
    wizard.setCopyingStep(&copyingPage);

    QObject::connect(&pages, &wizard::pages::SetupWizardWindow::ended, &app, &QApplication::quit);
    QObject::connect(&backdrop, &wizard::pages::TfrmBackground::closed, &app, &QApplication::quit);
    backdrop.showFullScreen();
    pages.start();
    const int result = app.exec();
    wizard::setGermanDialog({});

    // Finish ends the wizard first; then the prerequisite installers start.
    if (wizard.finished()) engine::startInstallers(wizard::systemProbes(), wizard.choices());
    // A stopped copying page makes the exit code 1, whatever the event loop returned.
    return copyingPage.stopped() ? 1 : result;
}
