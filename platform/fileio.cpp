#include "platform/fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

// The replacement takes the old file's owner, group and permission bits. Best effort: only
// root may give a file away, and a group we are not in is refused. The mode comes last,
// because a change of owner clears the set-id bits.
void keepOwnerAndMode(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    (void)::fchmod(fd, old.st_mode & 07777);
}

// Overwrites the existing regular file `target` with `bytes`, then cuts it to their length
// and flushes it to disk. Not atomic: used only where no temporary file can be made.
WriteError writeInPlace(const std::string& target, std::string_view bytes, std::string* error) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        setError(error, "cannot open", target);
        return WriteError::CannotOpen;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        setError(error, "cannot open", target);
        return WriteError::CannotOpen;
    }
    bool ok = writeAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
              ::fsync(fd) == 0;
    if (!ok) setError(error, "cannot write", target);
    if (::close(fd) != 0 && ok) {
        setError(error, "cannot write", target);
        ok = false;
    }
    return ok ? WriteError::None : WriteError::CannotWrite;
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
    struct stat old {};
    exists_ = ::stat(target_.c_str(), &old) == 0;
    if (exists_ && !S_ISREG(old.st_mode)) {
        // A device, pipe or folder is never replaced by an ordinary file.
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        setError(&reason_, "cannot open", target_);
        opened_ = WriteError::CannotOpen;
        return;
    }
    // Read-only is read-only for every user: root could write it, and the rename would
    // replace it even for others.
    if (exists_ && (old.st_mode & 0222) == 0) errno = EACCES;
    if (exists_ && ((old.st_mode & 0222) == 0 || ::access(target_.c_str(), W_OK) != 0)) {
        setError(&reason_, "cannot open", target_);
        opened_ = WriteError::CannotOpen;
        return;
    }
    const auto slash = target_.rfind('/');
    dir_ = slash == std::string::npos ? "." : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    const std::string prefix =
        (slash == std::string::npos ? std::string() : dir_) + "." + base + ".tmp";
    // Not mkstemp: its 0600 would become the new file's mode; open() applies the umask itself.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp_ = prefix + std::to_string(::getpid()) + "." + std::to_string(counter++);
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        setError(&reason_, "cannot create a temporary file in", dir_);
        opened_ = WriteError::CannotCreate;
        temp_.clear();
        return;
    }
    if (exists_) keepOwnerAndMode(fd_, old);
}

ReplacingFile::~ReplacingFile() {
    if (stream_)
        std::fclose(stream_);
    else if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

std::FILE* ReplacingFile::stream() {
    if (!stream_ && fd_ >= 0) stream_ = ::fdopen(fd_, "wb");
    return stream_;
}

WriteError ReplacingFile::commit(std::string* reason) {
    if (opened_ != WriteError::None) {
        if (reason) *reason = reason_;
        return opened_;
    }
    // A stream keeps the error of any earlier write; fflush only reports its own.
    bool written =
        (!stream_ || (std::fflush(stream_) == 0 && !std::ferror(stream_))) && ::fsync(fd_) == 0;
    if (!written) setError(reason, "cannot write", temp_);
    const int closed = stream_ ? std::fclose(stream_) : ::close(fd_);
    stream_ = nullptr;
    fd_ = -1;
    if (closed != 0 && written) {
        setError(reason, "cannot write", temp_);
        written = false;
    }
    if (!written) return WriteError::CannotWrite;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        setError(reason, "cannot replace", target_);
        return WriteError::CannotReplace;
    }
    committed_ = true;
    // Make the rename itself durable, so a crash right after cannot bring the old file back.
    const int folder = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return WriteError::None;
}

WriteError replaceFile(const std::string& path, std::string_view bytes, std::string* reason) {
    ReplacingFile file(path);
    if (file.opened() == WriteError::CannotCreate && file.targetExists()) {
        // No room for a temporary file beside it (a folder we may not write, a name too long
        // for a longer one): a file we may write is written in place instead.
        return writeInPlace(file.target(), bytes, reason);
    }
    if (file.opened() != WriteError::None) {
        if (reason) *reason = file.reason();
        return file.opened();
    }
    if (!writeAll(file.fd(), bytes)) {
        setError(reason, "cannot write", file.tempPath());
        return WriteError::CannotWrite;  // the temporary file goes with `file`
    }
    return file.commit(reason);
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
