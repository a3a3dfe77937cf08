/*
 * Makes fontconfig rescan a fonts folder. A folder outside the user's home gets a plain fc-cache
 * run. A folder inside it gets a temporary configuration naming only that folder and a cache under
 * the user's cache folder; fc-cache reads it through FONTCONFIG_FILE, and it is removed
 * afterwards.
 */
#include "setup/engine/fontcache.h"

#include <cstdlib>
#include <filesystem>

#include "platform/fileio.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "setup/engine/desktopentry.h"

namespace engine {
namespace {

std::string xdgCacheHome() {
    // Only an absolute XDG_CACHE_HOME counts; an unset or relative value falls back to ~/.cache.
    const char* value = std::getenv("XDG_CACHE_HOME");
    if (value && value[0] == '/') return value;
    return platform::homeDirectory() + "/.cache";
}

bool insideHome(const std::string& folder) {
    const std::string home =
        platform::canonicalPath(platform::withTrailingSeparator(platform::homeDirectory(), '/'));
    const std::string path = platform::canonicalPath(platform::withTrailingSeparator(folder, '/'));
    // Both sides end in a slash, so with home /home/ann/ the folder /home/annex/fonts is outside.
    // Home itself is outside too, being no longer than home, and a home of / contains nothing.
    return home != "/" && path.size() > home.size() && path.compare(0, home.size(), home) == 0;
}

}  // namespace

void refreshFontCache(const std::string& fontsFolder) {
    const std::string folder = platform::withoutTrailingSeparator(fontsFolder, '/');
    if (!insideHome(folder)) {
        platform::processes().run({"fc-cache", {"-f", folder}});
        return;
    }
    const std::string cache = xdgCacheHome() + "/fontconfig";
    platform::makeDirectories(cache);
    const std::string config = cache + "/crossword-fonts.conf";
    const std::string text = "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" + xmlEscaped(folder) +
                             "</dir>\n  <cachedir>" + xmlEscaped(cache) +
                             "</cachedir>\n</fontconfig>\n";
    if (!platform::writeFileAtomically(config, text)) return;
    platform::processes().run({"env", {"FONTCONFIG_FILE=" + config, "fc-cache", "-f", folder}});
    std::error_code ec;
    std::filesystem::remove(config, ec);
}

}  // namespace engine
