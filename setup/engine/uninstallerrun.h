#pragma once
// What "UnInst.exe" does when started: it finds the folder of its installation, removes the
// installation and says how that went. Every result and refusal goes through the message
// service, so the program that starts it decides where the user reads it (a box where there is
// a display, standard error always).
#include <string>
#include <vector>

namespace engine {

// `args` are the command-line words after the program name: none, or the product folder to
// use instead of `ownFolder` (the folder of the running program; empty when unknown).
// Returns the exit code: 0 removed, 1 refused (the log names nothing here), 2 no log found.
int runUninstaller(const std::vector<std::string>& args, const std::string& ownFolder);

// The folder of the running program, from /proc/self/exe; empty when it cannot be read.
std::string runningProgramFolder();

}  // namespace engine
