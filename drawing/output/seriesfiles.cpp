/*
 * Lists a folder and keeps the regular files whose names match the pattern's file-name part
 * character by character, then sorts their paths.
 */
#include "seriesfiles.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/cp1252.h"
#include "platform/paths.h"

namespace output {

namespace {

bool matchesWildcard(std::string_view name, std::string_view pattern) {
    // A name must be as long as the pattern, so '?' stands for exactly one character and there is
    // no wildcard for a run of characters.
    if (name.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (pattern[i] == '?') continue;
        if (!platform::equalsNoCase(name.substr(i, 1), pattern.substr(i, 1))) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> findSeriesFiles(const std::string& pattern) {
    const std::string folder = platform::directoryPart(pattern, platform::kNativeSeparator);
    const std::string namePattern = platform::fileNamePart(pattern, platform::kNativeSeparator);
    std::vector<std::string> found;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    if (error) return found;
    // A failure while stepping through the folder ends the search with the files found so far.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::error_code kindError;
        // An entry whose kind cannot be read counts as not being a plain file and is skipped.
        if (!entries->is_regular_file(kindError)) continue;
        const std::string name = entries->path().filename().string();
        if (matchesWildcard(name, namePattern)) found.push_back(folder + name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace output
