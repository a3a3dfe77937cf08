#pragma once
// Whole-file reading and atomic replacement. Paths are native (POSIX) paths.
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/writefailure.h"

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
// and a read-only one. Where no temporary file can be made beside the target (a folder we may
// not write) the write is refused with CannotCreate: the old file is never written over in
// place, where a failure on the way would leave a part of each. On failure the old file is
// untouched, the temporary file is removed, the result names the failed step and `reason`
// says why in words (writefailure.h: the cause and the path).
WriteError replaceFile(const std::string& path, std::string_view bytes,
                       std::string* reason = nullptr);
// A file written in full before it replaces `path`, for writers that stream their bytes:
// the writes go to a temporary file beside it (the same rules as replaceFile), commit()
// flushes it to disk and renames it over `path`. Destroyed without a successful commit (a
// failed write), it removes the temporary file: `path` is untouched and no part of a file is
// left behind. The temporary file is called ".crossword-PID-N.tmp" (temporaryfiles.h): it is
// removed when the process is stopped by SIGTERM, SIGINT or SIGHUP while it is written, and
// one left by a writer that was killed goes with the next write into the same folder.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // None when the temporary file is open; else why not (CannotOpen: the target is refused,
    // CannotCreate: no temporary file could be made).
    WriteError opened() const { return opened_; }
    // Why the write failed, in words: the reason of opened(), of the first write through
    // write() or stream() that failed, or of commit(). Empty while nothing failed.
    const std::string& reason() const { return reason_; }
    // The file the bytes go to until commit(): a descriptor, a buffered stream over write()
    // (made on first use; null when not open) and a path for writers that open it by name.
    int fd() const { return fd_; }
    std::FILE* stream();
    const std::string& tempPath() const { return tempPath_; }
    // Writes all of `bytes` to the temporary file; false when they did not all reach it.
    bool write(std::string_view bytes);
    // The file that will be replaced (a symbolic link's target) and whether it exists now.
    const std::string& target() const { return target_; }
    bool targetExists() const { return exists_; }
    // Flushes everything to disk and renames the temporary file over the target.
    WriteError commit(std::string* reason = nullptr);

private:
    void fail(int errorNumber, WriteStep step, const std::string& path);

    std::string target_, name_, dir_, tempName_, tempPath_, reason_;
    bool exists_ = false;
    int folder_ = -1;  // the target's folder, which the temporary file is made in and renamed from
    int fd_ = -1;
    int listed_ = -1;  // the entry of the temporary file among those removed on a stop signal
    std::FILE* stream_ = nullptr;
    bool committed_ = false;
    WriteError opened_ = WriteError::None;
};

// The same for callers that only need to know whether it worked.
bool writeFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

// Writes `bytes` into the file at `path` itself, created when missing: for a file that a
// reader made and holds open to read what we put there (a file manager's thumbnail file), so
// no temporary file takes its name. The room for all of it is reserved first where the file
// system can, so that a full disk refuses the write before the file changes. When it fails
// nonetheless, the file is emptied (removed when this call made it): no part of the new
// content is left under any name. False with `reason` in words on failure.
bool writeIntoFile(const std::string& path, std::string_view bytes, std::string* reason = nullptr);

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
