#pragma once
// The drawing program as a process: the run's workspace, the main frame with its MDI client,
// the help and the printer. Commands chosen in the frame come here and go, with their context,
// to their row of the command table.
#include <QStringList>
#include <memory>
#include <string>

#include "drawing/shell/commandcontext.h"
#include "drawing/shell/commandrouter.h"

namespace shell {

class Dialogs;
class HelpService;
class ProgramPrinter;
class RecoveryKeeper;
class TTrelmoFrame;
class Workspace;

class TTrelmoApp : public CommandRouter {
public:
    // Reads the settings of `workDir` (the working directory at start) into the workspace.
    // The program asks the user through `dialogs` (not owned).
    TTrelmoApp(const std::string& workDir, Dialogs& dialogs);
    ~TTrelmoApp() override;
    TTrelmoApp(const TTrelmoApp&) = delete;
    TTrelmoApp& operator=(const TTrelmoApp&) = delete;

    // Builds and shows the main frame, then writes (or with the unregister option removes)
    // the registration, opens the files named and offers the copies a crashed run left. `arguments`
    // are the command-line words after the program name.
    void initInstance(const QStringList& arguments);

    Workspace& workspace() { return *workspace_; }
    TTrelmoFrame* frame() const { return frame_.get(); }
    HelpService* help() const { return help_.get(); }
    ProgramPrinter& printer() { return *printer_; }
    // The copies of unsaved windows; null before initInstance.
    RecoveryKeeper* recovery() const { return recovery_.get(); }

    void dispatch(int id) override;
    bool isEnabled(int id, const TTrelmoWindow* activeWindow) const override;
    void openRecent(const std::string& path) override;

private:
    CommandContext context() const;

    std::unique_ptr<Workspace> workspace_;
    Dialogs& dialogs_;
    std::unique_ptr<ProgramPrinter> printer_;
    std::unique_ptr<TTrelmoFrame> frame_;
    std::unique_ptr<HelpService> help_;
    std::unique_ptr<RecoveryKeeper> recovery_;
};

}  // namespace shell
