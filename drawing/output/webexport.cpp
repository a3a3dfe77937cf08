#include "drawing/output/webexport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>
#include <utility>

#include "drawing/output/webtexts.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/writefailure.h"

namespace output {

namespace {

// One output file: created (emptied) when made, written in one piece, closed when destroyed.
class OutputFile {
public:
    // `shownName` is the name the messages give (UTF-8; converted for the message box).
    OutputFile(const std::string& path, std::string shownName)
        : path_(path), shownName_(std::move(shownName)) {
        // A named pipe would block the open, and a device or folder is no file to write:
        // refuse what is not a regular file once open.
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
        int error = errno;
        struct stat info {};
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
            close();
        }
        if (fd_ >= 0) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        if (fd_ < 0)
            say("Cannot open ", "Error - Cannot open",
                platform::writeFailureReason(error, platform::WriteStep::OpenFile, path));
    }
    ~OutputFile() { close(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool created() const { return fd_ >= 0; }

    // Writes `bytes` and closes the file; false (after a message) when not all reached it.
    bool writeAndClose(std::string_view bytes) {
        bool written = created();
        int error = 0;
        while (written && !bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                written = false;
                error = n < 0 ? errno : ENOSPC;
            } else {
                bytes.remove_prefix(static_cast<std::size_t>(n));
            }
        }
        if (!close() && written) {
            written = false;
            error = errno;
        }
        if (!written)
            say("Cannot write ", "Error",
                platform::writeFailureReason(error, platform::WriteStep::Write, path_));
        return written;
    }

private:
    bool close() {
        if (fd_ < 0) return true;
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        return closed;
    }
    void say(const char* text, const char* caption, const std::string& why) const {
        platform::showMessage(
            platform::withWriteFailure(text + platform::utf8ToCp1252(shownName_), why), caption,
            platform::Icon::Stop);
    }

    std::string path_;
    std::string shownName_;
    int fd_ = -1;
};

struct Target {
    std::string path;       // where it is written
    std::string shownName;  // what messages call it
};

// The native path `name` as spelt, or the existing file of that name in any letter case.
Target targetNoCase(const std::string& name) {
    constexpr char sep = platform::kNativeSeparator;
    return {
        platform::pathNoCase(platform::directoryPart(name, sep), platform::fileNamePart(name, sep)),
        name};
}

}  // namespace

bool writeWebFiles(const document::Samling& grid, const std::string& baseName,
                   const std::string& downListPath) {
    const Target letterTarget = targetNoCase(baseName + ".los");
    OutputFile letters(letterTarget.path, letterTarget.shownName);
    if (!letters.created()) return false;
    const Target clueTarget = targetNoCase(baseName + ".led");
    OutputFile clues(clueTarget.path, clueTarget.shownName);
    if (!clues.created()) return false;
    const Target downTarget = targetNoCase(downListPath);
    OutputFile downList(downTarget.path, downTarget.shownName);
    if (!downList.created()) return false;

    // The down list is the work file the clue file's down section is copied from; both get
    // the same bytes from memory, so the copy cannot miss what the list holds.
    const WebTexts texts = makeWebTexts(grid);
    if (!downList.writeAndClose(texts.downList) || !clues.writeAndClose(texts.clueFile()) ||
        !letters.writeAndClose(texts.letterFile))
        return false;

    const Target tagTarget = targetNoCase(baseName + "_applet_tag.htm");
    OutputFile tag(tagTarget.path, tagTarget.shownName);
    if (!tag.created()) return false;
    const std::string model = platform::utf8ToCp1252(modelName(baseName));
    return tag.writeAndClose(makeAppletTag(model, grid.width(), grid.height()));
}

}  // namespace output
