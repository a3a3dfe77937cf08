#pragma once
// Where the running program's hand-over lives: the block holding the path
// ("FraHolmaskMappingId") and the socket of the message "FraHolmaskMsg", one pair per user and
// graphical session, in the user's runtime folder with the display in the names.
#include <string>

namespace shell {

constexpr const char* kHandOverBlock = "FraHolmaskMappingId";
constexpr const char* kHandOverMessage = "FraHolmaskMsg";

// Full paths of the block file and the socket; both empty when this session has no hand-over
// (no display, or no private folder could be had).
struct HandOverNames {
    std::string block;
    std::string message;

    bool empty() const { return block.empty() || message.empty(); }
};

// The display this process shows on ($WAYLAND_DISPLAY, else $DISPLAY without its screen
// number: ":92.0" is ":92") as a file-name part: every character but letters, digits, '-', '.'
// and '_' becomes '_'. Empty without a display.
std::string displayTag();

// The folder the hand-over lives in: $XDG_RUNTIME_DIR when it is set and a private folder of
// ours, else a private folder under the state folder ($XDG_STATE_HOME/Trelmo/run), made on
// demand with mode 0700. Empty (and `error` says why) when neither is to be had.
std::string handOverFolder(std::string* error = nullptr);

// The names for this user and display; empty without a display or a folder.
HandOverNames sessionHandOverNames(std::string* error = nullptr);

}  // namespace shell
