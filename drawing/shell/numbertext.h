#pragma once
// Numbers typed into the program's input boxes, read as its dialogs read them.
#include <string>

namespace shell {

// Leading white space, optional sign, digits; anything else (or nothing) is 0. Values beyond
// the int range are cut to it.
int readInt(const std::string& text);
// A real number; 0 when the text does not start with one.
double readReal(const std::string& text);

}  // namespace shell
