/*
 * Copies installation files onto the target system and records what it creates in the uninstall
 * log. copyContents writes into "<target>.setup-part" and renames it over the target only after
 * the whole copy succeeds. copyFolder copies a folder's regular files in name order through
 * copyFile. folderFileBytes adds up the same set of files, so its total matches the progress that
 * `written` reports. makePath creates folders one level at a time, so it can name the ones it made
 * for logging.
 */
#include "setup/engine/filecopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

// write() may store fewer bytes than asked, so it loops; EINTR retries, and any other error fails.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool copyContents(const std::string& source, const std::string& target, UninstallLog* log,
                  const BytesWritten& written) {
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {};
    // Anything but a regular file as the source (a directory, a device) is refused.
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    const std::string temp = target + ".setup-part";
    // Keeps the source's permission bits and adds owner write, so 0444 becomes 0644.
    const mode_t mode = (st.st_mode & 07777) | S_IWUSR;
    // O_TRUNC lets a ".setup-part" file left by an earlier run be overwritten from the start.
    int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (out < 0) {
        ::close(in);
        return false;
    }
    // Logged before anything is written into it: a setup killed during the copy leaves it, and
    // the uninstaller takes only the temporary files the log names.
    if (log) log->append(temp);
    bool ok = true;
    std::vector<char> buffer(1 << 16);
    for (;;) {
        ssize_t n = ::read(in, buffer.data(), buffer.size());
        // read() returning 0 is end of file and ends the loop with ok unchanged; a non-EINTR error
        // sets ok to false first.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        if (!writeAll(out, buffer.data(), static_cast<size_t>(n))) {
            ok = false;
            break;
        }
        // Reports once per chunk of up to 64 KiB, so a large file moves the progress bar several
        // times.
        if (written) written(static_cast<std::uint64_t>(n));
    }
    ::close(in);
    // The umask may have narrowed the mode given to open(); the attributes are set in full.
    if (::fchmod(out, mode) != 0) ok = false;
    if (::close(out) != 0) ok = false;
    // The temporary file lies in the target's folder, so the rename replaces the target in one
    // step. A failure before this point leaves the old target as it was.
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

CopyOutcome copyFile(const std::string& source, const std::string& target, UninstallLog* log,
                     bool failIfExists, const BytesWritten& written) {
    std::error_code ec;
    // symlink_status counts a symlink as existing even when it points nowhere, so such a target is
    // kept.
    if (failIfExists && fs::exists(fs::symlink_status(target, ec)))
        return CopyOutcome::KeptExisting;
    if (!copyContents(source, target, log, written)) return CopyOutcome::Failed;
    // The target goes into the log only after the rename succeeded.
    if (log) log->append(target);
    return CopyOutcome::Copied;
}

namespace {

// The plain files of `folder`, in name order.
std::vector<std::string> plainFiles(const std::string& folder) {
    // is_regular_file follows symlinks, so a link to a regular file is listed too. A listing error
    // ends the scan with the names found so far.
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::uint64_t folderFileBytes(const std::string& folder) {
    std::uint64_t total = 0;
    for (const auto& name : plainFiles(folder)) {
        std::error_code ec;
        // A file whose size cannot be read adds nothing to the total.
        const auto size = fs::file_size(fs::path(folder) / name, ec);
        if (!ec) total += size;
    }
    return total;
}

bool copyFolder(std::string mediumFolder, std::string targetFolder, UninstallLog* log,
                std::string& failedSource, std::string& failedTarget, const BytesWritten& written) {
    // The trailing '/' lets the file names be appended directly.
    if (mediumFolder.empty() || mediumFolder.back() != '/') mediumFolder += '/';
    if (targetFolder.empty() || targetFolder.back() != '/') targetFolder += '/';
    // The folders created here are not logged, unlike with makeLoggedPath.
    makePath(targetFolder);
    for (const auto& name : plainFiles(mediumFolder)) {
        // failIfExists is false, so existing targets are overwritten and only Failed stops the
        // loop.
        if (copyFile(mediumFolder + name, targetFolder + name, log, false, written) ==
            CopyOutcome::Failed) {
            failedSource = mediumFolder + name;
            failedTarget = targetFolder + name;
            return false;
        }
    }
    return true;
}

// Creates each prefix in turn: "/opt/a/b" tries "/opt/", then "/opt/a/", then "/opt/a/b/". Empty
// parts from doubled slashes are skipped. A leading '/' starts from the root; without it the path
// is relative.
std::vector<std::string> makePath(const std::string& path) {
    std::vector<std::string> created;
    std::string folder;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) {
            folder.append(path, start, end - start);
            folder += '/';
            std::error_code ec;
            // Each level in turn, so that the folders made here are known by name.
            if (fs::create_directory(folder, ec)) created.push_back(folder);
        } else if (folder.empty()) {
            folder.push_back('/');  // (assigning "/" trips a false -Wrestrict in GCC 12)
        }
        start = end + 1;
    }
    return created;
}

void makeLoggedPath(const std::string& path, UninstallLog* log) {
    for (const auto& folder : makePath(path))
        if (log) log->append(folder);
}

// Compares whole 128-byte records: 300 and 383 bytes are both 2 records and match, while 255 and
// 256 bytes are 1 and 2 and do not.
bool sameSize(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    // "Cannot be opened" is judged by opening, as a file without read permission counts so.
    int fa = ::open(a.c_str(), O_RDONLY | O_CLOEXEC);
    int fb = ::open(b.c_str(), O_RDONLY | O_CLOEXEC);
    bool result = true;
    // If either open or either fstat fails, the result stays true.
    if (fa >= 0 && fb >= 0 && ::fstat(fa, &sa) == 0 && ::fstat(fb, &sb) == 0)
        result = sa.st_size / 128 == sb.st_size / 128;
    if (fa >= 0) ::close(fa);
    if (fb >= 0) ::close(fb);
    return result;
}

}  // namespace engine
