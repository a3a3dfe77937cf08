#include "drawing/shell/picmaruchooser.h"

#include <dlfcn.h>

#include <type_traits>

#include "drawing/picturechooser/picmaru.h"
#include "platform/paths.h"

namespace shell {

PicmaruChooser::PicmaruChooser(const std::string& folder) {
    const std::string path = platform::joinPath(folder, kLibraryName, platform::kNativeSeparator);
    library_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) return;
    // The library's function has exactly the type the header declares.
    static_assert(std::is_same_v<Function, decltype(&::GetBitMapFileName)>);
    function_ = reinterpret_cast<Function>(::dlsym(library_, PICMARU_FUNCTION_NAME));
}

// The library's dialogs live in the program's QApplication, which may keep references to
// their meta objects until it ends: the library stays loaded for the rest of the run.
PicmaruChooser::~PicmaruChooser() = default;

int PicmaruChooser::GetBitMapFileName(const ChooserRequest& r, std::string& name) {
    name.clear();
    if (!function_) return kChooserNotLoaded;
    char buffer[kChooserNameSize] = {};
    const int result =
        function_(buffer, r.folder.c_str(), r.indexName.c_str(), r.title.c_str(), r.okText.c_str(),
                  r.cancelText.c_str(), r.openFileText.c_str(), r.width, r.height, r.thumbWidth,
                  r.thumbHeight, r.columns, r.rows, r.spacing, r.reserved1, r.reserved2);
    buffer[kChooserNameSize - 1] = 0;  // a library that filled the whole buffer stays bounded
    name = buffer;
    return result;
}

}  // namespace shell
