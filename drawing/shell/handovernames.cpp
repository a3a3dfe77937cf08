#include "drawing/shell/handovernames.h"

#include <cctype>
#include <cstdlib>

#include "platform/fileio.h"
#include "platform/paths.h"

namespace shell {

std::string displayTag() {
    std::string tag;
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) {
        tag = wayland;
    } else if (const char* x = std::getenv("DISPLAY")) {
        tag = x;
        // An X display is "[host]:number[.screen]": the screens of one display are one
        // session, so ":92.0" and ":92" share the hand-over.
        const std::size_t colon = tag.rfind(':');
        const std::size_t dot = colon == std::string::npos ? colon : tag.find('.', colon);
        if (dot != std::string::npos) tag.erase(dot);
    }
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
