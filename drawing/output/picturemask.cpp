#include "picturemask.h"

#include <cstddef>

namespace output {

void PictureMask::add(int row, PixelRun run) {
    if (row < 0 || run.end <= run.begin) return;
    const auto index = static_cast<std::size_t>(row);
    if (index >= rows_.size()) rows_.resize(index + 1);
    rows_[index].push_back(run);
    empty_ = false;
}

const std::vector<PixelRun>& PictureMask::runs(int row) const {
    static const std::vector<PixelRun> kNone;
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return kNone;
    return rows_[static_cast<std::size_t>(row)];
}

}  // namespace output
