#pragma once
// Whether the windows can be shown at all: without a display the toolkit's desktop platforms
// end the program with an abort, so the start says so itself first.
#include <string>
#include <vector>

namespace shell {

// Why no window can be shown in this session, "" when one can. The toolkit's platform is the
// program's "-platform NAME" argument, else $QT_QPA_PLATFORM, else the desktop's (X11 or
// Wayland); those of the desktop need $DISPLAY or $WAYLAND_DISPLAY, the others (offscreen,
// vnc, ...) need neither.
std::string missingDisplay(const std::vector<std::string>& arguments);

}  // namespace shell
