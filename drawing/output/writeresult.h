#pragma once
// What an image writer did with its file.
namespace output {

enum class WriteResult {
    Written,
    Refused,  // the bitmap is of a kind the writer cannot take; told to the user already
    Failed,   // the file could not be written (disk full, closed pipe, ...)
};

}  // namespace output
