/*
 * Writes the freedesktop files for shortcuts and program groups, and reads values back from them.
 * A shortcut's Exec command is first quoted word by word for the Exec syntax, then escaped as a
 * whole like every other value, which gives the two levels the desktop entry format needs. A group
 * gets a ".directory" entry and a merged ".menu" file, both named from one id, so the menu file
 * can refer to the directory entry by file name. readDesktopEntryValue reverses desktopEntryValue
 * through desktopEntryUnescaped.
 */
#include "setup/engine/desktopentry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/paths.h"
#include "setup/common/pathtext.h"

namespace engine {
namespace fs = std::filesystem;

// Only backslash, LF and CR are escaped; every other byte, ';' included, passes through unchanged.
std::string desktopEntryValue(const std::string& utf8) {
    std::string out;
    for (char c : utf8) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

namespace {

// A word with none of the listed characters is returned as it is. Any other word is wrapped in
// double quotes, with '"', '`', '$' and '\' backslash-escaped and '%' doubled. An empty word is
// never plain, so it becomes "". Example: a$b becomes "a\$b", which desktopEntryValue later writes
// as "a\\$b".
std::string quoteExecWord(const std::string& word) {
    const bool plain =
        !word.empty() && word.find_first_of(" \t\"'\\><~|&;$*?#()`=%") == std::string::npos;
    std::string out;
    if (plain) return word;
    out += '"';
    for (char c : word) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    out += '"';
    return out;
}

// Needs a regular file that the current user may execute, so a directory or a non-executable file
// fails.
bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The same id names both group files; '/' is replaced because the id becomes part of a file name.
std::string groupId(const std::string& groupName) {
    std::string id = wizard::displayText(groupName);
    std::replace(id.begin(), id.end(), '/', '_');
    return "crossword-" + id;
}

}  // namespace

std::string xmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// '/' would split the name into folders, so "A/B" becomes "A_B.desktop".
std::string desktopFileName(const std::string& name) {
    std::string file = platform::cp1252ToUtf8(name);
    std::replace(file.begin(), file.end(), '/', '_');
    return file + ".desktop";
}

// A backslash before 'n' or 'r' gives a line break, and before any other character gives that
// character, so "\\" yields one backslash. A lone trailing backslash is kept.
std::string desktopEntryUnescaped(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char escaped = value[++i];
            text += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
        } else {
            text += value[i];
        }
    }
    return text;
}

// rfind(start, 0) matches only at the start of a line, so "NameX=" does not match key "Name". The
// first such line of any group wins. A file that cannot be opened reads no lines and gives empty.
std::string readDesktopEntryValue(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    const std::string start = key + "=";
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(start, 0) == 0) return desktopEntryUnescaped(line.substr(start.size()));
    return {};
}

// Each word is quoted as needed and the words are joined by single spaces.
std::string execLine(const std::vector<std::string>& words) {
    std::string line;
    for (const auto& w : words) {
        if (!line.empty()) line += ' ';
        line += quoteExecWord(w);
    }
    return line;
}

std::string desktopEntryText(const std::string& target, const std::string& name,
                             const std::string& description, const std::string& workingDirectory,
                             const OpensFiles& opens) {
    std::vector<std::string> exec{target};
    // The target must be executable now, when the entry is written; if it is not, it is opened
    // through xdg-open.
    if (!isExecutableFile(target)) exec = {"xdg-open", target};
    std::string command = execLine(exec);
    // Appended after quoting, so the %F field code is not doubled into a literal '%'.
    if (!opens.mimeType.empty()) command += " %F";
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + desktopEntryValue(platform::cp1252ToUtf8(name)) + "\n";
    text += "Comment=" + desktopEntryValue(platform::cp1252ToUtf8(description)) + "\n";
    text += "Exec=" + desktopEntryValue(command) + "\n";
    text += "Path=" + desktopEntryValue(workingDirectory) + "\n";
    if (!opens.icon.empty()) text += "Icon=" + desktopEntryValue(opens.icon) + "\n";
    // MimeType is a list, so its single value ends with ';'.
    if (!opens.mimeType.empty()) text += "MimeType=" + desktopEntryValue(opens.mimeType) + ";\n";
    text += "Terminal=false\n";
    return text;
}

bool createShortcut(const std::string& target, const std::string& link, const std::string& name,
                    const std::string& description, const std::string& workingDirectory,
                    const OpensFiles& opens) {
    return platform::writeFileAtomically(
        link, desktopEntryText(target, name, description, workingDirectory, opens));
}

MenuGroupFiles menuGroupFiles(const std::string& groupName) {
    const std::string id = groupId(groupName);
    return {platform::xdgDataHome() + "/desktop-directories/" + id + ".directory",
            platform::xdgConfigHome() + "/menus/applications-merged/" + id + ".menu"};
}

bool createMenuGroup(const std::string& groupName, const std::string& groupFolder) {
    // Entries without a group lie in the Programs folder itself, where the menus find them;
    // a group there would list every other program's entry too.
    if (groupName.empty()) return false;
    const auto files = menuGroupFiles(groupName);
    const std::string name = wizard::displayText(groupName);
    std::vector<std::string> entries;
    std::error_code ec;
    // The folder is scanned at call time, so entries written after this call are not listed until
    // it runs again. A listing error ends the scan with the names found so far.
    for (fs::directory_iterator it(groupFolder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".desktop") entries.push_back(it->path().filename());
    // Sorted so that the same set of entries always gives the same menu file.
    std::sort(entries.begin(), entries.end());

    std::string directory =
        "[Desktop Entry]\nType=Directory\nName=" + desktopEntryValue(name) + "\n";
    std::string menu =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
        "<Menu>\n  <Name>Applications</Name>\n  <Menu>\n";
    menu += "    <Name>" + xmlEscaped(name) + "</Name>\n";
    // The menu refers to the directory entry by file name, which the menus look up in
    // desktop-directories.
    menu += "    <Directory>" + xmlEscaped(fs::path(files.directoryEntry).filename()) +
            "</Directory>\n";
    menu += "    <AppDir>" + xmlEscaped(groupFolder) + "</AppDir>\n    <Include>\n";
    for (const auto& e : entries) menu += "      <Filename>" + xmlEscaped(e) + "</Filename>\n";
    menu += "    </Include>\n  </Menu>\n</Menu>\n";

    // Every step runs even after an earlier one fails, because each call comes before "&& ok". The
    // result is false if any step failed.
    bool ok = platform::makeDirectories(fs::path(files.directoryEntry).parent_path());
    ok = platform::makeDirectories(fs::path(files.menuFile).parent_path()) && ok;
    ok = platform::writeFileAtomically(files.directoryEntry, directory) && ok;
    ok = platform::writeFileAtomically(files.menuFile, menu) && ok;
    return ok;
}

}  // namespace engine
