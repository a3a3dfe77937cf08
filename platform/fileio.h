#pragma once
// Whole-file reading and atomic replacement. Paths are native (POSIX) paths.
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The bytes of the regular file at `path`, or nullopt when it cannot be opened or read, is no
// regular file (a folder or a pipe would block or mislead) or is larger than kMaxFileBytes
// (`error` gets the reason).
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;
std::optional<std::string> readWholeFile(const std::string& path, std::string* error = nullptr);

// True when nothing at all stands at `path` (a missing file reads as empty in several places;
// a file that exists but cannot be read must not).
bool isMissing(const std::string& path);
// True when something stands at `path` and its folder may be searched (stat succeeds).
bool pathExists(const std::string& path);

// The step at which replacing a file failed.
enum class WriteError {
    None,
    CannotOpen,     // the target is no regular file, or may not be written
    CannotCreate,   // no temporary file could be made in the folder (missing, not writable)
    CannotWrite,    // writing or flushing the temporary file failed (disk full, size limit)
    CannotReplace,  // the temporary file could not be renamed over the file
};

// Replaces `path` with `bytes` so that readers see either the old or the new file, never a
// part: writes a temporary file in the same folder, flushes it to disk and renames it over
// `path`. A symbolic link at `path` is followed (its target is replaced). An existing file keeps
// its permissions, owner and group; a new one gets 0666 minus the umask. Refused, untouched,
// with CannotOpen: a target that exists and is no regular file (a device, a pipe, a folder)
// and a read-only one. Where no temporary file can be made beside an existing writable file,
// that file is overwritten in place and synced (not atomic). On failure the old file is
// untouched, the temporary file is removed, the result names the failed step and `reason`
// says why in words (step, path and the system's error text).
WriteError replaceFile(const std::string& path, std::string_view bytes,
                       std::string* reason = nullptr);
// A file written in full before it replaces `path`, for writers that stream their bytes:
// the writes go to a temporary file beside it (the same rules as replaceFile, without the
// in-place fallback), commit() flushes it to disk and renames it over `path`. Destroyed
// without a successful commit (a failed write), it removes the temporary file: `path` is
// untouched and no part of a file is left behind.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // None when the temporary file is open; else why not (CannotOpen: the target is refused,
    // CannotCreate: no temporary file could be made), with reason() in words.
    WriteError opened() const { return opened_; }
    const std::string& reason() const { return reason_; }
    // The file the bytes go to until commit(): a descriptor, a stream over it (made on first
    // use; null when not open) and its path.
    int fd() const { return fd_; }
    std::FILE* stream();
    const std::string& tempPath() const { return temp_; }
    // The file that will be replaced (a symbolic link's target) and whether it exists now.
    const std::string& target() const { return target_; }
    bool targetExists() const { return exists_; }
    // Flushes everything to disk and renames the temporary file over the target.
    WriteError commit(std::string* reason = nullptr);

private:
    std::string target_, dir_, temp_, reason_;
    bool exists_ = false;
    int fd_ = -1;
    std::FILE* stream_ = nullptr;
    bool committed_ = false;
    WriteError opened_ = WriteError::None;
};

// The same for callers that only need to know whether it worked.
bool writeFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

// Creates `dir` and its missing parents (mode 0777 minus the umask). True when it exists after.
bool makeDirectories(const std::string& dir);

// Makes `dir` (its missing parents as makeDirectories does) a folder only its owner may use:
// a new one gets mode 0700, an existing one of ours that others may enter is narrowed to it.
// Refused (false, `error` says why): a folder of another user and anything that is no folder
// (a symbolic link included), so that nobody can slip their own folder in.
bool makePrivateFolder(const std::string& dir, std::string* error = nullptr);
// True when `dir` is a folder (not a link) of ours that nobody else may enter; changes nothing.
bool isPrivateFolder(const std::string& dir, std::string* error = nullptr);

}  // namespace platform
