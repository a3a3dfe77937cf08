#pragma once
// How many prints, previews and printouts of a series are running. While any is, no paint
// marks the cursor square and a printout's first painted page narrows the page range to 1..1.
// The program owns one for the whole run; print commands raise it for their duration.
#include "drawing/render/paintgrid.h"

namespace output {

class PrintDepth {
public:
    bool printing() const { return depth_ > 0; }
    // The cursor mark of a paint made now: none while printing.
    render::CursorMark cursorMark() const {
        return printing() ? render::CursorMark::Hidden : render::CursorMark::Shown;
    }
    void raise() { ++depth_; }
    void lower() { --depth_; }

private:
    int depth_ = 0;
};

// Raises the depth by one for its lifetime (a print, a preview or a printout of a series).
class RaisedPrintDepth {
public:
    explicit RaisedPrintDepth(PrintDepth& depth) : depth_(depth) { depth_.raise(); }
    ~RaisedPrintDepth() { depth_.lower(); }
    RaisedPrintDepth(const RaisedPrintDepth&) = delete;
    RaisedPrintDepth& operator=(const RaisedPrintDepth&) = delete;

private:
    PrintDepth& depth_;
};

}  // namespace output
