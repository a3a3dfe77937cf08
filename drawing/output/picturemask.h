#pragma once
// Which pixels of an image show a picture placed on a square: per image row, the runs of
// columns that the CMYK writer separates as a picture's rather than with the drawing's inks.
#include <vector>

namespace output {

// Columns begin .. end - 1 of one row.
struct PixelRun {
    int begin = 0;
    int end = 0;
    bool operator==(const PixelRun&) const = default;
};

class PictureMask {
public:
    bool empty() const { return empty_; }
    // Adds a run to `row` (0 = the top row), in its place from the left; the runs of a row do
    // not overlap. Empty runs and negative rows are ignored.
    void add(int row, PixelRun run);
    // The runs of `row`, from the left; none for rows without pictures.
    const std::vector<PixelRun>& runs(int row) const;

private:
    std::vector<std::vector<PixelRun>> rows_;
    bool empty_ = true;
};

}  // namespace output
