#pragma once
// The real picture chooser: "Picmaru.dll" loaded from the program's folder for the whole run.
#include <string>

#include "drawing/shell/picturechooser.h"

namespace shell {

class PicmaruChooser : public PictureChooser {
public:
    // Loads `folder`/Picmaru.dll. A library that is missing or lacks GetBitMapFileName is no
    // failure here: every call then answers kChooserNotLoaded.
    explicit PicmaruChooser(const std::string& folder);
    ~PicmaruChooser() override;  // leaves the library loaded
    PicmaruChooser(const PicmaruChooser&) = delete;
    PicmaruChooser& operator=(const PicmaruChooser&) = delete;

    bool loaded() const { return function_ != nullptr; }
    int GetBitMapFileName(const ChooserRequest& request, std::string& name) override;

    static constexpr const char* kLibraryName = "Picmaru.dll";

private:
    using Function = int (*)(char*, const char*, const char*, const char*, const char*, const char*,
                             const char*, int, int, int, int, int, int, int, int, int);
    void* library_ = nullptr;
    Function function_ = nullptr;
};

}  // namespace shell
