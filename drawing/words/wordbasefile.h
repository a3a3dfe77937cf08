#pragma once
// Which file of a folder is the drawing program's word base.
#include <string>

namespace words {

// The word-list data files by language, in the order they are looked for: English
// "xwords.dat", Danish and German "ordfil.dat", Spanish "palabras.dat".
extern const char* const kWordBaseNames[3];

// The first of kWordBaseNames present in `folder` (letter case ignored), else `folder` +
// "/xwords.dat".
std::string defaultWordBasePath(const std::string& folder);

}  // namespace words
