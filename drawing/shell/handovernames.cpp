#include "drawing/shell/handovernames.h"

#include <cctype>
#include <cstdlib>

#include "platform/fileio.h"
#include "platform/paths.h"

namespace shell {

std::string displayTag() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (!display || !*display) display = std::getenv("DISPLAY");
    if (!display) return {};
    std::string tag(display);
    for (char& c : tag) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte) && c != '-' && c != '.' && c != '_') c = '_';
    }
    return tag;
}

std::string handOverFolder(std::string* error) {
    // A runtime folder that is not ours (or not private) is not used: others could take the
    // names in it first.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && platform::isPrivateFolder(runtime, error)) {
        return runtime;
    }
    const std::string own = platform::xdgStateHome() + "/Trelmo/run";
    return platform::makePrivateFolder(own, error) ? own : std::string();
}

HandOverNames sessionHandOverNames(std::string* error) {
    const std::string tag = displayTag();
    if (tag.empty()) {
        if (error) *error = "no display";
        return {};
    }
    const std::string folder = handOverFolder(error);
    if (folder.empty()) return {};
    return {folder + "/" + kHandOverBlock + "-" + tag, folder + "/" + kHandOverMessage + "-" + tag};
}

}  // namespace shell
