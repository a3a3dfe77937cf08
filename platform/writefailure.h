#pragma once
// Why a file could not be written, in words a user can act on. Every writer's message carries
// one of these after its own text, so that "Error on save" never stands alone.
#include <string>
#include <string_view>

namespace platform {

// The step of a write at which the system refused.
enum class WriteStep {
    OpenFile,       // the file itself (or what stands at its name) was refused
    MakeTemporary,  // no new file could be made in the folder (`path` is the folder)
    Write,          // the bytes did not all reach the disk
    Replace,        // the finished file could not take the old one's name
};

// "<why>: <path>", e.g. "Not enough space on the disk: /home/me/x.tif"; `errorNumber` is the
// errno of the refused call. Paths are given as they are (native bytes).
std::string writeFailureReason(int errorNumber, WriteStep step, const std::string& path);

// The same for an existing file whose permissions allow no writing at all.
std::string readOnlyFileReason(const std::string& path);

// A message's own text (code page 1252) with the reason (native bytes, converted) on a line
// of its own below; the text alone when there is no reason.
std::string withWriteFailure(std::string_view message, const std::string& reason);

}  // namespace platform
