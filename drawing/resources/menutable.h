#pragma once
// The menu bar with its status-bar hints and shortcuts, and the toolbar: which command ids the
// user sees where. Who carries out a command is the shell's business.
#include <span>

namespace resources {

struct MenuItem {
    int id;
    const char* text;  // with the & mnemonic; "\t" separates the shown shortcut
    const char* hint;  // status bar while highlighted
    bool separatorAfter;
    const char* shortcut = nullptr;  // key sequence in portable text ("Ctrl+Z"), or none
};

struct MenuPopup {
    int id;  // first item's id minus 1
    const char* text;
    const char* hint;
    std::span<const MenuItem> items;
};

// The popups in menu-bar order.
std::span<const MenuPopup> menuBar();

// The item with this id, or nullptr (popups and ids without a menu item).
const MenuItem* findMenuItem(int id);
// The status-bar hint stored under a command or popup id; empty when there is none.
const char* hintFor(int id);

// Toolbar entries in order: a button (id > 0, gap 0) or a gap of `gap` pixels (id 0).
struct ToolbarEntry {
    int id;
    int gap;
};
std::span<const ToolbarEntry> toolbarLayout();

}  // namespace resources
