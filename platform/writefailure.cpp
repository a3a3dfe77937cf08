/*
 * Turns the errno of a refused call, together with the step that failed, into a reason of the form
 * "<why>: <path>". Codes without a sentence here fall back to the system's strerror text.
 * withWriteFailure then puts that reason, converted from native bytes to code page 1252, on its
 * own line below a message's text.
 */
#include "platform/writefailure.h"

#include <cerrno>
#include <cstring>

#include "platform/cp1252.h"

namespace platform {

namespace {

const char* why(int errorNumber, WriteStep step) {
    // MakeTemporary is the only step whose path is a folder, so the permission and missing-folder
    // sentences name the folder there.
    const bool folder = step == WriteStep::MakeTemporary;
    switch (errorNumber) {
        case ENOSPC:
            return "Not enough space on the disk";
        case EDQUOT:
            return "The disk quota is used up";
        case EFBIG:
            return "The file would be larger than this disk or the size limit allows";
        case EROFS:
            return "The disk is read-only";
        case EACCES:
        case EPERM:
            return folder ? "No permission to make a file in the folder" : "No permission to write";
        case ENAMETOOLONG:
            return "The file name is too long";
        case ENOENT:
        case ENOTDIR:
            return folder ? "The folder does not exist" : "The file's folder does not exist";
        case EISDIR:
            return "A folder has this name";
        // At any step other than OpenFile these codes return null and so fall through to strerror.
        case EINVAL:
        case ENXIO:
            // What the writers report for a target that is no ordinary file (a pipe, a device).
            return step == WriteStep::OpenFile ? "Not an ordinary file" : nullptr;
        case EIO:
            return "The disk reported an error";
        case EMFILE:
        case ENFILE:
            return "Too many files are open";
        default:
            return nullptr;
    }
}

}  // namespace

std::string writeFailureReason(int errorNumber, WriteStep step, const std::string& path) {
    // A null from why() means the code has no sentence of its own, so strerror's text stands
    // before the path.
    const char* text = why(errorNumber, step);
    return std::string(text ? text : std::strerror(errorNumber)) + ": " + path;
}

std::string withWriteFailure(std::string_view message, const std::string& reason) {
    std::string text(message);
    // An empty reason adds nothing, not even the line break, so the message comes back unchanged.
    if (!reason.empty()) text += "\n" + utf8ToCp1252(reason);
    return text;
}

std::string readOnlyFileReason(const std::string& path) { return "The file is read-only: " + path; }

}  // namespace platform
