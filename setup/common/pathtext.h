#pragma once
// Folders and program-group names as the file system holds them, and as the wizard shows them.
// The choices keep them as the file system's own bytes (UTF-8, or whatever an existing folder
// on disk is called), from the chooser or the command line to the copying; only where they are
// shown are they converted, so a letter the wizard's code page lacks never changes a path.
#include <string>
#include <string_view>

namespace wizard {

// `native` as valid UTF-8 for a window or a desktop file: a '/'-separated part that is not
// UTF-8 (a folder named in an 8-bit code page) is read as code page 1252.
std::string displayText(std::string_view native);

// `native` as the wizard's 1252 text, for the message boxes: letters the code page lacks show
// as '?'. For showing only, never for naming a file.
std::string messageText(std::string_view native);

// A name from the build's 1252 texts (the default product folder and program group) as the
// file system names it.
std::string nativeName(std::string_view cp1252);

// The number of characters `text` shows: code points when it is UTF-8, else bytes.
std::size_t shownLength(std::string_view text);

}  // namespace wizard
