#pragma once
// The command table: who carries out each command of the menu, toolbar and keys: one row per
// command id with its handler. The handler's parameter names the object that owns what the command
// changes: the application (drawing settings, help, the settings file), the main frame, the MDI
// client (the set of crossword windows) or the active crossword window (its document and view).
#include <span>
#include <variant>

#include "drawing/resources/commandids.h"

namespace shell {

namespace cmd = resources::cmd;

class TTrelmoApp;
class TTrelmoFrame;
class TTrelmoMDIClient;
class TTrelmoWindow;

// A command of a part that is not in this build: listed in the menu, greyed.
struct NotYet {};

using Handler = std::variant<NotYet, void (*)(TTrelmoApp&), void (*)(TTrelmoFrame&),
                             void (*)(TTrelmoMDIClient&), void (*)(TTrelmoWindow&)>;

struct Command {
    int id;
    Handler handler;
    // When set, the command is greyed unless a crossword window is active and this holds for
    // it (Undo needs something to undo; a settings command that repaints the active window
    // needs one). Commands of the crossword window always need an active window.
    bool (*availableIn)(const TTrelmoWindow&) = nullptr;
};

// Every command with a handler row, in menu order.
std::span<const Command> commands();
// The row of `id`, or nullptr when nothing answers it.
const Command* findCommand(int id);

// The objects a command can go to; `window` is the active crossword window or nullptr.
struct CommandTargets {
    TTrelmoApp& app;
    TTrelmoFrame& frame;
    TTrelmoMDIClient& client;
    TTrelmoWindow* window;
};

// Whether the command can be chosen now; `window` is the active crossword window or nullptr.
bool isAvailable(const Command& command, const TTrelmoWindow* window);
// Carries the command out; nothing when it is not available.
void carryOut(const Command& command, const CommandTargets& targets);

}  // namespace shell
