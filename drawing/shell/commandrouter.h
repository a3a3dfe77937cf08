#pragma once
// Where the main frame sends what the user chooses in its menus, toolbar and keys.
#include <string>

namespace shell {

class TTrelmoWindow;

class CommandRouter {
public:
    virtual ~CommandRouter() = default;
    // Carries out the command, or opens the help instead while help mode is on.
    virtual void dispatch(int id) = 0;
    // Whether the command can be chosen now, with `activeWindow` the active crossword window
    // or nullptr (its menu item and button are greyed otherwise).
    virtual bool isEnabled(int id, const TTrelmoWindow* activeWindow) const = 0;
    // A recent file chosen in the File menu.
    virtual void openRecent(const std::string& path) = 0;
};

}  // namespace shell
