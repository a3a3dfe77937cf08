#pragma once
// The headless command-line front of the drawing program: the same code as the windows,
// for batch work and for checking. Messages go to standard error.
#include <optional>

namespace batch {

// Exit codes of every batch command.
constexpr int kExitOk = 0;
constexpr int kExitUsage = 1;
constexpr int kExitRefused = 2;  // load refused or output not written

// The client height of the window the command line paints as, when none is given (pixels).
constexpr int kBatchClientHeight = 600;

// Runs the batch command named by argv[1] (--save, --words, --render, ...).
// Returns nothing when argv names no batch command, so the windows start instead.
std::optional<int> runBatchCommand(int argc, char** argv);

}  // namespace batch
