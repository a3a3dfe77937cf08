#pragma once
// Announcing the installed fonts to fontconfig, after installing and again after uninstalling.
#include <string>

namespace engine {

// Has fontconfig read `fontsFolder` again. A folder inside the user's home gets its cache in
// the user's own cache folder ($XDG_CACHE_HOME/fontconfig), through a configuration that names
// only that folder and that cache: run by root, a plain fc-cache writes the system's cache
// (/var/cache/fontconfig) for fonts that only this user has. Errors are ignored.
void refreshFontCache(const std::string& fontsFolder);

}  // namespace engine
