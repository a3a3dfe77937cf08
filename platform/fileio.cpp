#include "platform/fileio.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/temporaryfiles.h"

namespace platform {

namespace {

void setError(std::string* error, const std::string& what, const std::string& path) {
    if (error) *error = what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The file a write to `path` must replace: the target of a symbolic link, else `path`.
std::string resolveTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char buffer[PATH_MAX];
        if (::realpath(path.c_str(), buffer)) return buffer;
    }
    return path;
}

// The folder a message names: the working directory for a bare file name.
std::string folderForMessages(const std::string& dir) {
    if (!dir.empty()) return dir;
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

// The replacement takes the old file's owner, group and permission bits. Best effort: only
// root may give a file away, and a group we are not in is refused. The mode comes last,
// because a change of owner clears the set-id bits.
void keepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path, std::string* error) {
    // O_NONBLOCK: opening a pipe without a writer must not hang; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        setError(error, "cannot open", path);
        return std::nullopt;
    }
    const auto fail = [&](int code) {
        if (code) errno = code;
        setError(error, "cannot read", path);
        ::close(fd);
        return std::nullopt;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(0);
    if (S_ISDIR(st.st_mode)) return fail(EISDIR);
    if (!S_ISREG(st.st_mode)) return fail(EINVAL);
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) return fail(EFBIG);
    std::string content(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < content.size()) {
        const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(0);
        if (n == 0) break;  // the file shrank meanwhile
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    content.resize(got);
    return content;
}

bool isMissing(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

bool pathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    return replaceFile(path, bytes, error) == WriteError::None;
}

ReplacingFile::ReplacingFile(const std::string& path) : target_(resolveTarget(path)) {
    const auto slash = target_.rfind('/');
    dir_ = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    name_ = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    struct stat old {};
    exists_ = ::stat(target_.c_str(), &old) == 0;
    if (!exists_ && errno == ENAMETOOLONG) {
        // Told before anything is written, not when the finished file cannot take the name.
        fail(ENAMETOOLONG, WriteStep::OpenFile, target_);
        opened_ = WriteError::CannotOpen;
        return;
    }
    if (exists_ && !S_ISREG(old.st_mode)) {
        // A device, pipe or folder is never replaced by an ordinary file.
        fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL, WriteStep::OpenFile, target_);
        opened_ = WriteError::CannotOpen;
        return;
    }
    // Read-only is read-only for every user: root could write it, and the rename would
    // replace it even for others.
    if (exists_ && (old.st_mode & 0222) == 0) {
        reason_ = readOnlyFileReason(target_);
        opened_ = WriteError::CannotOpen;
        return;
    }
    if (exists_ && ::access(target_.c_str(), W_OK) != 0) {
        fail(errno, WriteStep::OpenFile, target_);
        opened_ = WriteError::CannotOpen;
        return;
    }
    // The folder is held open: the temporary file is made, renamed and removed in it even when
    // the working directory changes meanwhile, and its name needs no room in a long path.
    const std::string folderName = dir_.empty() ? "." : dir_;
    folder_ = ::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ >= 0) removeLeftoverTemporaryFiles(folder_, name_);
    // Not mkstemp: its 0600 would become the new file's mode; openat() applies the umask itself.
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; folder_ >= 0 && attempt < 100 && fd_ < 0; ++attempt) {
        tempName_ = temporaryFileName(::getpid(), serial++);
        fd_ = ::openat(folder_, tempName_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        fail(errno, WriteStep::MakeTemporary, folderForMessages(dir_));
        opened_ = WriteError::CannotCreate;
        tempName_.clear();
        return;
    }
    listed_ = rememberTemporaryFile(folder_, tempName_);
    // Held while the file is written: a later write beside it tells a leftover by the lock
    // being free.
    (void)::flock(fd_, LOCK_EX | LOCK_NB);
    tempPath_ = dir_ + tempName_;
    if (exists_) keepOwnerAndMode(fd_, old);
}

ReplacingFile::~ReplacingFile() {
    if (stream_) std::fclose(stream_);  // the stream does not own the descriptor
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !tempName_.empty()) ::unlinkat(folder_, tempName_.c_str(), 0);
    forgetTemporaryFile(listed_);
    if (folder_ >= 0) ::close(folder_);
}

void ReplacingFile::fail(int errorNumber, WriteStep step, const std::string& path) {
    if (reason_.empty()) reason_ = writeFailureReason(errorNumber, step, path);
}

bool ReplacingFile::write(std::string_view bytes) {
    if (fd_ < 0) return false;
    if (!writeAll(fd_, bytes)) {
        fail(errno, WriteStep::Write, target_);
        return false;
    }
    return true;
}

namespace {

// The stream's writes go through ReplacingFile::write, which keeps the cause of a failure.
ssize_t writeToReplacingFile(void* cookie, const char* data, size_t size) {
    // A stream takes 0 for a failed write (and sets its error flag).
    return static_cast<ReplacingFile*>(cookie)->write({data, size}) ? static_cast<ssize_t>(size)
                                                                    : 0;
}

}  // namespace

std::FILE* ReplacingFile::stream() {
    if (!stream_ && fd_ >= 0) {
        cookie_io_functions_t io{};
        io.write = writeToReplacingFile;
        stream_ = ::fopencookie(this, "wb", io);
    }
    return stream_;
}

WriteError ReplacingFile::commit(std::string* reason) {
    const auto failed = [&](WriteError error) {
        if (reason) *reason = reason_;
        return error;
    };
    if (opened_ != WriteError::None) return failed(opened_);
    // A stream keeps the error of any earlier write; fflush only reports its own.
    bool written = !stream_ || (std::fflush(stream_) == 0 && !std::ferror(stream_));
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    if (written && ::fsync(fd_) != 0) {
        fail(errno, WriteStep::Write, target_);
        written = false;
    }
    if (::close(fd_) != 0 && written) {
        fail(errno, WriteStep::Write, target_);
        written = false;
    }
    fd_ = -1;
    if (!written) {
        if (reason_.empty()) fail(EIO, WriteStep::Write, target_);
        return failed(WriteError::CannotWrite);
    }
    if (::renameat(folder_, tempName_.c_str(), folder_, name_.c_str()) != 0) {
        fail(errno, WriteStep::Replace, target_);
        return failed(WriteError::CannotReplace);
    }
    committed_ = true;
    // Make the rename itself durable, so a crash right after cannot bring the old file back.
    const int folder = ::openat(folder_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return WriteError::None;
}

WriteError replaceFile(const std::string& path, std::string_view bytes, std::string* reason) {
    ReplacingFile file(path);
    if (file.opened() != WriteError::None) {
        if (reason) *reason = file.reason();
        return file.opened();
    }
    if (!file.write(bytes)) {
        if (reason) *reason = file.reason();
        return WriteError::CannotWrite;  // the temporary file goes with `file`
    }
    return file.commit(reason);
}

bool writeIntoFile(const std::string& path, std::string_view bytes, std::string* reason) {
    const auto fail = [&](WriteStep step) {
        if (reason) *reason = writeFailureReason(errno, step, path);
        return false;
    };
    // O_NONBLOCK: a named pipe without a reader must not hang the open; it is refused below.
    int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    bool made = false;
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        made = fd >= 0;
    }
    if (fd < 0) return fail(WriteStep::OpenFile);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        const bool result = fail(WriteStep::OpenFile);
        ::close(fd);
        return result;
    }
    const auto size = static_cast<off_t>(bytes.size());
    // Reserved beyond the end without growing the file, so that a refusal leaves it as it was.
    // File systems without reservations write as they can.
    if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
        errno != ENOSYS) {
        const bool result = fail(WriteStep::Write);
        (void)::ftruncate(fd, st.st_size);  // gives back what was reserved
        ::close(fd);
        if (made) ::unlink(path.c_str());
        return result;
    }
    bool written = writeAll(fd, bytes) && ::ftruncate(fd, size) == 0;
    if (!written) {
        fail(WriteStep::Write);
        // Never a part of the picture: an empty file, or none when it was ours.
        (void)::ftruncate(fd, 0);
        if (made) ::unlink(path.c_str());
    }
    if (::close(fd) != 0 && written) written = fail(WriteStep::Write);
    return written;
}

bool makeDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = dir.find('/', pos + 1);
        const std::string prefix = dir.substr(0, pos);
        if (prefix.empty()) continue;
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makePrivateFolder(const std::string& dir, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why + " " + dir;
        return false;
    };
    const std::string parent = dir.substr(0, dir.find_last_of('/'));
    if (!parent.empty() && !makeDirectories(parent)) {
        setError(error, "cannot create", parent);
        return false;
    }
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        setError(error, "cannot create", dir);
        return false;
    }
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) {
        setError(error, "cannot read", dir);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) return fail("not a folder:");
    if (st.st_uid != ::geteuid()) return fail("a folder of another user:");
    if ((st.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0) {
        setError(error, "cannot make private", dir);
        return false;
    }
    return true;
}

bool isPrivateFolder(const std::string& dir, std::string* error) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) {
        setError(error, "cannot read", dir);
        return false;
    }
    const char* why = !S_ISDIR(st.st_mode)       ? "not a folder:"
                      : st.st_uid != ::geteuid() ? "a folder of another user:"
                      : (st.st_mode & 077) != 0  ? "a folder others may enter:"
                                                 : nullptr;
    if (why && error) *error = why + (" " + dir);
    return !why;
}

}  // namespace platform
