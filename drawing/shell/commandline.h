#pragma once
// The words of the drawing program's command line that are not options.
#include <string>
#include <vector>

namespace shell {

// The crossword files named on the command line, in their order: every word that is no
// option ("-x", or "/x" naming the unregister option), made absolute against `workDir` and normal
// (no "." or "..").
std::vector<std::string> fileArguments(const std::vector<std::string>& words,
                                       const std::string& workDir);

}  // namespace shell
