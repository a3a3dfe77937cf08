/*
 * Picks a folder's word base: the first of the three language file names present in any letter
 * case, else the English name joined to the folder.
 */
#include "drawing/words/wordbasefile.h"

#include "platform/paths.h"

namespace words {

const char* const kWordBaseNames[3] = {"xwords.dat", "ordfil.dat", "palabras.dat"};

std::string defaultWordBasePath(const std::string& folder) {
    for (const char* name : kWordBaseNames)
        if (auto found = platform::findFileNoCase(folder, name)) return *found;
    return platform::joinPath(folder, kWordBaseNames[0], '/');
}

}  // namespace words
