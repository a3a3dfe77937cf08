#pragma once
// The copy primitives of the installation: one file, the plain files of one folder, a chain
// of folders, and the size comparison that decides the overwrite questions and library checks.
// Paths are Linux paths; the engine composes them from its folders.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "setup/engine/uninstalllog.h"

namespace engine {

enum class CopyOutcome { Copied, KeptExisting, Failed };

// Told the bytes of each piece written while a file is copied, so that a progress bar moves
// within a large file too. Called on the copying thread.
using BytesWritten = std::function<void(std::uint64_t bytes)>;

// Copies source to target through a temporary file beside the target and a rename, so a
// running program file can be replaced and a failed copy leaves the old target intact. The
// target gets the source's permissions plus the owner's write permission (no read-only
// files are installed). With `failIfExists` an existing target is kept. When `log` is given,
// the temporary file ("<target>.setup-part") is appended to it once made, and the target path
// after a copy that did not fail. `written`, when given, hears of every piece written.
CopyOutcome copyFile(const std::string& source, const std::string& target, UninstallLog* log,
                     bool failIfExists = false, const BytesWritten& written = {});

// Copies every plain file of `mediumFolder` (subfolders are skipped) into `targetFolder`,
// creating it first. Stops at the first refused copy and returns false with its two paths
// in failedSource and failedTarget. A folder that cannot be listed copies nothing and is
// not an error.
bool copyFolder(std::string mediumFolder, std::string targetFolder, UninstallLog* log,
                std::string& failedSource, std::string& failedTarget,
                const BytesWritten& written = {});

// The sizes of the plain files of `folder` (subfolders skipped) added up: what copyFolder of
// it writes. 0 for a folder that cannot be listed.
std::uint64_t folderFileBytes(const std::string& folder);

// Creates every missing folder of `path`; errors are ignored. Returns the folders it created,
// outermost first, each with a trailing '/'; folders that were there already are not named.
std::vector<std::string> makePath(const std::string& path);
// makePath, and the folders it created go into `log` (when given), for the uninstaller.
void makeLoggedPath(const std::string& path, UninstallLog* log);

// True when both files have the same size in whole 128-byte records (the remainder is
// dropped), or when either file cannot be opened.
bool sameSize(const std::string& a, const std::string& b);

}  // namespace engine
