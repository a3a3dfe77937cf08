/*
 * Picks the file names out of command-line words: empty words, words starting with '-' and the
 * unregister option are skipped, and each remaining word becomes an absolute, normal path.
 */
#include "drawing/shell/commandline.h"

#include "drawing/shell/registration.h"
#include "platform/paths.h"

namespace shell {

std::vector<std::string> fileArguments(const std::vector<std::string>& words,
                                       const std::string& workDir) {
    std::vector<std::string> files;
    for (const std::string& word : words) {
        if (word.empty() || word[0] == '-' || wantsUnregister({word})) continue;
        files.push_back(platform::absoluteNormalPath(word, workDir));
    }
    return files;
}

}  // namespace shell
