#pragma once
// The uninstaller's part of the registry store: only values whose data points into the
// installation being removed go; another installation's values stay.
#include <string>

namespace engine {

// True when `path` names `productFolder` (symbolic links resolved) or something inside it that
// belongs to that installation: a folder below it holding an "UnInst.inf" of its own is another
// installation's (one made with an empty folder name can hold others).
bool belongsToInstallation(const std::string& path, const std::string& productFolder);

// Removes the registry values the installation in `productFolder` wrote and that still point
// into it: the uninstall information and entry, the generator's and the drawing program's keys
// and the document type the drawing program registered. The values every installation shares
// (medium location, solver languages) go only when no installation is registered after that;
// while another recorded installation remains, the most recent one's values are written back.
void removeRegistration(const std::string& productFolder);

}  // namespace engine
