/*
 * Decides before start-up whether a desktop display is missing. The platform comes from a
 * -platform or --platform argument, else from QT_QPA_PLATFORM. When that platform is empty or
 * starts with xcb or wayland, and neither DISPLAY nor WAYLAND_DISPLAY holds a value, the result is
 * a message; otherwise it is empty.
 */
#include "drawing/shell/displaycheck.h"

#include <cstdlib>
#include <string_view>

namespace shell {

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string chosenPlatform(const std::vector<std::string>& arguments) {
    // Stops before the last word, so a -platform with no value after it is ignored.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-platform" || arguments[i] == "--platform") return arguments[i + 1];
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform ? platform : "";
}

bool needsDesktop(std::string_view platform) {
    // The default and a list ("wayland;xcb") start with a desktop platform.
    return platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
}

}  // namespace

std::string missingDisplay(const std::vector<std::string>& arguments) {
    if (!needsDesktop(chosenPlatform(arguments))) return {};
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return {};
    return "no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

}  // namespace shell
