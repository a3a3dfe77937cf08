/*
 * Keeps, for each image row, its pixel runs sorted by start column; the row table grows on demand
 * when a higher row is added.
 */
#include "picturemask.h"

#include <algorithm>
#include <cstddef>

namespace output {

void PictureMask::add(int row, PixelRun run) {
    if (row < 0 || run.end <= run.begin) return;
    const auto index = static_cast<std::size_t>(row);
    if (index >= rows_.size()) rows_.resize(index + 1);
    std::vector<PixelRun>& runs = rows_[index];
    // upper_bound places a run after any run with the same begin; runs are neither merged nor
    // checked for overlap.
    runs.insert(
        std::upper_bound(runs.begin(), runs.end(), run,
                         [](const PixelRun& a, const PixelRun& b) { return a.begin < b.begin; }),
        run);
    // Stays true until at least one run has been accepted, since ignored runs return before this
    // line.
    empty_ = false;
}

const std::vector<PixelRun>& PictureMask::runs(int row) const {
    // A static empty list lets rows without runs be answered by reference too.
    static const std::vector<PixelRun> kNone;
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return kNone;
    return rows_[static_cast<std::size_t>(row)];
}

}  // namespace output
