#pragma once
// The command table: who carries out each command of the menu, toolbar and keys: one row per
// command id with its handler, which gets the command's context (the run's services and the
// active crossword window).
#include <span>

#include "drawing/resources/commandids.h"
#include "drawing/shell/commandcontext.h"

namespace shell {

namespace cmd = resources::cmd;

struct Command {
    int id;
    void (*run)(const CommandContext&);
    // Commands that act on a crossword window are greyed while none is active.
    bool needsWindow = false;
    // When set, the command is greyed unless a crossword window is active and this holds for
    // it (Undo needs something to undo).
    bool (*availableIn)(const TTrelmoWindow&) = nullptr;
};

// Every command with a handler row, in menu order.
std::span<const Command> commands();
// The row of `id`, or nullptr when nothing answers it.
const Command* findCommand(int id);

// Whether the command can be chosen now; `window` is the active crossword window or nullptr.
bool isAvailable(const Command& command, const TTrelmoWindow* window);
// Carries the command out; nothing when it is not available.
void carryOut(const Command& command, const CommandContext& context);

}  // namespace shell
