#pragma once
// File-dialog data of the application: a file-name buffer with its filter and extension.
#include <string>

namespace shell {

struct DialogFileData {
    std::string fileName;
    std::string filter;  // "Name|pattern|Name|pattern|"
    std::string defaultExtension;
};

}  // namespace shell
