#pragma once
// What one paint hands to the next: the application's state around its paints, owned by the
// application next to the drawing settings and passed to every paint.
#include "fontdescription.h"

namespace render {

struct PaintContext {
    // The clue font of the last paint (the window's clue font with the letter weight); the
    // clue editor's preview draws with it.
    FontDescription currentClueFont;
    bool exportingImage = false;  // set while writing an image: no cursor highlight
    int printDepth = 0;           // > 0 while printing: no cursor highlight

    bool marksCursor() const { return printDepth <= 0 && !exportingImage; }
};

// Sets exportingImage for its lifetime (an image is being written) and restores it after.
class ExportingImage {
public:
    explicit ExportingImage(PaintContext& context)
        : context_(context), before_(context.exportingImage) {
        context_.exportingImage = true;
    }
    ~ExportingImage() { context_.exportingImage = before_; }
    ExportingImage(const ExportingImage&) = delete;
    ExportingImage& operator=(const ExportingImage&) = delete;

private:
    PaintContext& context_;
    bool before_;
};

// Raises printDepth by one for its lifetime (a print, a preview or a printout of a series).
class RaisedPrintDepth {
public:
    explicit RaisedPrintDepth(PaintContext& context) : context_(context) { ++context_.printDepth; }
    ~RaisedPrintDepth() { --context_.printDepth; }
    RaisedPrintDepth(const RaisedPrintDepth&) = delete;
    RaisedPrintDepth& operator=(const RaisedPrintDepth&) = delete;

private:
    PaintContext& context_;
};

}  // namespace render
