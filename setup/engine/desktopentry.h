#pragma once
// Shortcuts and the program group as freedesktop files: a shortcut is a desktop entry
// (name + ".desktop") in the program group folder; the group itself is a menu directory entry
// plus a merged menu file, so that desktop menus show the group with its entries.
// Shortcut names and descriptions are the suite's 1252 text; a group name is a folder name as
// the file system holds it (UTF-8). The files are written in UTF-8.
#include <string>
#include <vector>

namespace engine {

// The desktop entry's file name for a shortcut name (1252): UTF-8, '/' replaced.
std::string desktopFileName(const std::string& name);

// What a program's desktop entry adds when the program opens a file type: its icon's name in
// the icon theme, and the MIME type, which puts the files ("%F") on the program's command line.
struct OpensFiles {
    std::string icon;
    std::string mimeType;
};

// The desktop entry starting `target` in `workingDirectory`. A target that is not an
// executable file is opened with xdg-open.
std::string desktopEntryText(const std::string& target, const std::string& name,
                             const std::string& description, const std::string& workingDirectory,
                             const OpensFiles& opens = {});

// Writes desktopEntryText(...) to link (a ".desktop" path). False when it cannot be written.
bool createShortcut(const std::string& target, const std::string& link, const std::string& name,
                    const std::string& description, const std::string& workingDirectory,
                    const OpensFiles& opens = {});

// The files that make a program group visible in the desktop menus.
struct MenuGroupFiles {
    std::string directoryEntry;  // $XDG_DATA_HOME/desktop-directories/<id>.directory
    std::string menuFile;        // $XDG_CONFIG_HOME/menus/applications-merged/<id>.menu
};
MenuGroupFiles menuGroupFiles(const std::string& groupName);

// Writes both files for the group named `groupName` (a folder name) whose desktop entries lie in
// `groupFolder`; the menu lists every ".desktop" file found there now. An empty name makes no
// group (false): such entries lie in the Programs folder, which the menus show anyway.
bool createMenuGroup(const std::string& groupName, const std::string& groupFolder);

// The value of the first line "<key>=" of the desktop entry `file`, its escapes undone as
// createShortcut writes them; empty when the file or the key is missing.
std::string readDesktopEntryValue(const std::string& file, const std::string& key);

// A desktop entry's value for `utf8`: backslash and line breaks escaped.
std::string desktopEntryValue(const std::string& utf8);
// The text a desktop entry's value stands for: desktopEntryValue undone.
std::string desktopEntryUnescaped(const std::string& value);

// The Exec value for running `program` with `args`, quoted as desktop entries require.
std::string execLine(const std::vector<std::string>& words);

// `text` as XML character data or an attribute value: & < > " escaped.
std::string xmlEscaped(const std::string& text);

}  // namespace engine
