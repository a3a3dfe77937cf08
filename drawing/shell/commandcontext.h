#pragma once
// What a command of the menu, toolbar or keys is carried out with: the run's services and the
// active crossword window, looked up once when the command is chosen.
namespace shell {

class Dialogs;
class HelpService;
class ProgramPrinter;
class TTrelmoFrame;
class TTrelmoMDIClient;
class TTrelmoWindow;
class Workspace;

struct CommandContext {
    Workspace& workspace;
    Dialogs& dialogs;
    HelpService& help;
    ProgramPrinter& printer;
    TTrelmoFrame& frame;
    TTrelmoMDIClient& client;
    TTrelmoWindow* window;  // the active crossword window; null when there is none
};

}  // namespace shell
