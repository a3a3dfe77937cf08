/*
 * String helpers for paths with a chosen separator, plus POSIX lookups that find a file or path
 * whatever the case of its names, find the home and XDG folders, and make paths absolute and
 * canonical. A "c:" drive prefix counts only when the separator is not '/'. The case-blind lookups
 * try the exact name first and read the folder only when that fails. absoluteNormalPath and
 * canonicalPath take ".." from where folders really are, following symbolic links.
 */
#include "platform/paths.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/cp1252.h"

namespace platform {

namespace {

// Length of a "c:" prefix on Windows-style paths; 0 otherwise. A colon is an ordinary
// character in '/' paths.
size_t drivePrefixLength(std::string_view path, char sep) {
    // For example, "c:\x" with '\\' gives 2, but with '/' it gives 0.
    if (sep == '/' || path.size() < 2 || path[1] != ':') return 0;
    return std::isalpha(static_cast<unsigned char>(path[0])) ? 2 : 0;
}

// The name starts after the last separator, or after a drive prefix when there is none: "dir/a"
// gives 4, and "c:f.txt" with '\\' gives 2.
size_t fileNameStart(std::string_view path, char sep) {
    const size_t last = path.rfind(sep);
    if (last != std::string_view::npos) return last + 1;
    return drivePrefixLength(path, sep);
}

}  // namespace

std::string joinPath(std::string_view dir, std::string_view name, char sep) {
    while (!name.empty() && name.front() == sep && !dir.empty()) name.remove_prefix(1);
    std::string result = withTrailingSeparator(dir, sep);
    result += name;
    return result;
}

std::string directoryPart(std::string_view path, char sep) {
    return std::string(path.substr(0, fileNameStart(path, sep)));
}

std::string fileNamePart(std::string_view path, char sep) {
    return std::string(path.substr(fileNameStart(path, sep)));
}

std::string extensionPart(std::string_view path, char sep) {
    const std::string_view name = path.substr(fileNameStart(path, sep));
    // The dot is searched only within the name, so "a.b/c" gives "" and "x/b.tar.gz" gives ".gz"
    // (dot included).
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

std::string replaceExtension(std::string_view path, std::string_view extension, char sep) {
    const size_t start = fileNameStart(path, sep);
    const size_t dot = path.substr(start).rfind('.');
    // For example, "dir/file.txt" with ".bak" gives "dir/file.bak"; a name without a dot just gets
    // the extension appended.
    std::string result(dot == std::string_view::npos ? path : path.substr(0, start + dot));
    result += extension;
    return result;
}

bool hasTrailingSeparator(std::string_view path, char sep) {
    return !path.empty() && path.back() == sep;
}

std::string withTrailingSeparator(std::string_view path, char sep) {
    std::string result(path);
    // An empty path stays empty, so joining onto an empty folder yields the bare name.
    if (!result.empty() && result.back() != sep) result += sep;
    return result;
}

std::string withoutTrailingSeparator(std::string_view path, char sep) {
    // One separator after any drive prefix is kept as the root: "/" stays "/", "c:\\" stays for
    // '\\', and "a//" becomes "a".
    const size_t root = drivePrefixLength(path, sep) + 1;
    while (path.size() > root && path.back() == sep) path.remove_suffix(1);
    return std::string(path);
}

std::optional<char> driveLetter(std::string_view path) {
    // A drive is recognised with '\\' whatever separator the path uses; the letter comes back in
    // upper case.
    if (drivePrefixLength(path, '\\') == 0) return std::nullopt;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
}

std::string convertSeparators(std::string_view path, char from, char to) {
    std::string result(path);
    for (char& c : result) {
        if (c == from) c = to;
    }
    return result;
}

std::optional<std::string> findFileNoCase(const std::string& dir, std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    const auto inDir = [&](std::string_view entry) { return joinPath(dir, entry, '/'); };
    struct stat st {};
    // The exact name wins when anything stands there, a dangling symbolic link included, since
    // lstat does not follow it.
    if (::lstat(inDir(name).c_str(), &st) == 0) return inDir(name);

    DIR* folder = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!folder) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view entryName = entry->d_name;
        // Among several case-blind matches, the byte-wise smallest is taken, so the result does
        // not depend on the order readdir returns entries in.
        if (equalsNoCase(entryName, name) && (!best || entryName < *best)) best = entryName;
    }
    ::closedir(folder);
    if (!best) return std::nullopt;
    return inDir(*best);
}

std::string pathNoCase(const std::string& dir, std::string_view name) {
    if (auto found = findFileNoCase(dir, name)) return std::move(*found);
    return joinPath(dir, name, '/');
}

std::optional<std::string> findPathNoCase(const std::string& path) {
    if (path.empty()) return std::nullopt;
    // A relative path starts from "", which findFileNoCase reads as the working folder.
    std::string current = path.front() == '/' ? "/" : "";
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        const std::string_view part = std::string_view(path).substr(pos, next - pos);
        pos = next + 1;
        if (part.empty()) continue;
        // "." and ".." are kept as text rather than matched against folder entries.
        if (part == "." || part == "..") {
            current = joinPath(current, part, '/');
            continue;
        }
        const auto found = findFileNoCase(current, part);
        if (!found) return std::nullopt;
        current = *found;
    }
    return current.empty() ? std::nullopt : std::optional<std::string>(current);
}

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    // An unset or empty HOME falls back to the password entry, then to "/".
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/";
}

namespace {

std::string xdgHome(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A variable is used only when it holds an absolute path; an empty or relative value falls
    // back to the folder under home.
    if (value && value[0] == '/') return value;
    return joinPath(homeDirectory(), fallback, '/');
}

}  // namespace

std::string nativePath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        // Each name is judged on its own: valid UTF-8 is kept, and anything else is read as code
        // page 1252 and converted, so mixed names all come out as UTF-8.
        out += isUtf8(part) ? std::string(part) : cp1252ToUtf8(part);
        // The loop runs one step past a trailing '/', handling an empty last part, so the
        // separator is kept.
        if (end < path.size()) out += '/';
        start = end + 1;
    }
    return out;
}

std::string canonicalPath(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty()) return path;
    const bool folder = path.back() == '/';
    std::error_code ec;
    const fs::path workDir = fs::current_path(ec);
    // When the working folder cannot be found, or resolution fails below, the path comes back
    // unchanged.
    if (ec) return path;
    // Its ".." go up from where the folders really are, as the system's own lookup does.
    const fs::path p = absoluteNormalPath(path, workDir.string());
    if (p == p.root_path()) return "/";
    // A folder is resolved in full; a file only up to its folder.
    const fs::path resolved = folder ? fs::weakly_canonical(p, ec)
                                     : fs::weakly_canonical(p.parent_path(), ec) / p.filename();
    if (ec) return path;
    std::string out = resolved.string();
    if (folder && out != "/") out += '/';
    return out;
}

std::string xdgConfigHome() { return xdgHome("XDG_CONFIG_HOME", ".config"); }

std::string xdgDataHome() { return xdgHome("XDG_DATA_HOME", ".local/share"); }

std::string xdgStateHome() { return xdgHome("XDG_STATE_HOME", ".local/state"); }

std::string absoluteNormalPath(const std::string& path, const std::string& workDir) {
    // A relative path is joined to `workDir` first; empty parts from "//" and "." parts are then
    // dropped.
    const std::string joined = !path.empty() && path[0] == '/' ? path : workDir + "/" + path;
    std::string out;  // the folders so far; "" is the root
    const std::string_view text(joined);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part != "..") {
            out += '/';
            out += part;
            continue;
        }
        // ".." goes up from where the folder really is: after a symbolic link that is the
        // parent of the link's target, not the folder holding the link. A folder that is not
        // there is only text, and its ".." takes it away again.
        if (!out.empty()) {
            // When realpath fails (the folder is missing), the text is kept and ".." simply drops
            // its last name.
            if (char* real = ::realpath(out.c_str(), nullptr)) {
                out = real;
                std::free(real);
            }
            // For example, "/a/link/.." with link pointing at /x/y gives "/x". realpath of "/"
            // gives "/", which this erases to "", the root, so "/.." stays "/".
            out.erase(out.rfind('/'));
        }
    }
    return out.empty() ? "/" : out;
}

}  // namespace platform
