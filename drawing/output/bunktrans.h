#pragma once
// The series dialog's transfer record. The application keeps one for the whole run, so the
// dialog shows the previous entries when it opens again.
#include <string>

namespace output {

struct BunkTrans {
    std::string inputPattern;   // up to 511 characters
    std::string from;           // "From No", up to 3 digits; empty counts as 0
    std::string to;             // "To No"
    std::string outputPattern;  // up to 511 characters
    bool printer = false;       // "Output to Printer"
    bool imageFiles = false;    // "Output to IMG-fil"
};

}  // namespace output
