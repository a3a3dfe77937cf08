/*
 * Turns a folder the user types or picks into the destination record and the texts the pages show.
 * fullPath makes the path absolute and rebuilds it from its root and cleaned parts. setDestination
 * stores it ending in a separator, so destinationBase + productFolder is the whole path that
 * shortDestination cuts for display.
 */
#include "setup/wizard/core/destination.h"

#include <vector>

#include "platform/paths.h"
#include "setup/common/pathtext.h"

namespace wizard {

namespace {

bool hasDrive(std::string_view path, char sep) {
    return sep == platform::kWindowsSeparator && platform::driveLetter(path).has_value();
}

}  // namespace

std::string fullPath(std::string_view path, char sep, std::string_view currentDir) {
    std::string absolute;
    // Only a drive followed by the separator, as in "c:\x", is kept as written; other paths that
    // do not start with the separator are joined to currentDir.
    if (hasDrive(path, sep) && path.size() > 2 && path[2] == sep) {
        absolute = std::string(path);
    } else if (!path.empty() && path[0] == sep) {
        // Rooted without a drive: on Windows the current drive's root.
        absolute = hasDrive(currentDir, sep)
                       ? std::string(currentDir.substr(0, 2)) + std::string(path)
                       : std::string(path);
    } else {
        absolute = platform::joinPath(currentDir, path, sep);
    }

    if (absolute.empty()) return absolute;
    // Split off the root ("c:\" or "\") and resolve "." and ".." in the rest.
    std::size_t rootLength = hasDrive(absolute, sep) ? 3 : (absolute[0] == sep ? 1 : 0);
    std::string root = absolute.substr(0, rootLength);
    std::vector<std::string> parts;
    std::string part;
    // Runs at each separator and at the end. Empty parts from doubled separators and "." vanish,
    // and ".." drops the last kept part but is ignored at the root. With '/', "/opt/./x/../y/"
    // gives root "/", parts opt and y, and "/opt/y/".
    auto flush = [&] {
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        part.clear();
    };
    for (std::size_t i = rootLength; i < absolute.size(); ++i) {
        if (absolute[i] == sep) {
            flush();
        } else {
            part += absolute[i];
        }
    }
    flush();
    std::string result = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) result += sep;
        result += parts[i];
    }
    // A trailing separator on a folder path is kept as the user wrote it.
    if (!parts.empty() && !absolute.empty() && absolute.back() == sep) result += sep;
    return result;
}

void setDestination(SetupChoices& choices, std::string_view directory, std::string_view name,
                    char sep, std::string_view currentDir) {
    choices.destinationDrive = hasDrive(directory, sep) ? directory[0] : 'c';
    choices.destinationBase =
        directory.empty() ? std::string() : fullPath(directory, sep, currentDir);
    std::string folder(name);
    if (!folder.empty() && folder.front() == sep) folder.erase(0, 1);
    if (!folder.empty() && folder.back() == sep) folder.pop_back();
    choices.productFolder = folder;
    if (!choices.destinationBase.empty() && choices.destinationBase.back() != sep) {
        choices.destinationBase += sep;
    }
}

std::string shortDestination(const SetupChoices& choices, std::size_t maxLength, char sep) {
    std::string full = choices.destinationBase + choices.productFolder;
    // Lengths and positions count the characters shown, not the bytes of a UTF-8 name.
    if (shownLength(full) <= maxLength) return full;
    const std::string& base = choices.destinationBase;
    std::string result;
    // Copies bytes, but the separator is ASCII, so the cut never splits a UTF-8 character. Base
    // "/opt/apps/" stops at "/opt/" (5 characters) and gives "/opt/.../Prog"; "c:\" has only 3, so
    // a drive base runs on to its next separator. Without one the bare base is returned.
    for (std::size_t i = 0; i < base.size(); ++i) {
        result += base[i];
        if (base[i] == sep && shownLength(result) >= 4) {
            return result + "..." + sep + choices.productFolder;
        }
    }
    return result;
}

std::string availableText(std::int32_t freeMb, const std::string& enoughWord) {
    // Strictly above: 1000 free shows "1000 Mb", 1001 shows the enough word.
    return freeMb > 1000 ? enoughWord : std::to_string(freeMb) + " Mb";
}

}  // namespace wizard
