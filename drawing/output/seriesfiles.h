#pragma once
// The file search of a series: the plain files whose names match a pattern's file-name part.
#include <string>
#include <vector>

namespace output {

// The paths of the plain files in the folder of `pattern` (a native path) whose names match its
// file-name part, '?' standing for any one character and letters in any case; sorted by name so
// the order is stable. Empty when the folder cannot be read.
std::vector<std::string> findSeriesFiles(const std::string& pattern);

}  // namespace output
