/*
 * Sends vector formats to writeVectorImage with the image settings' background, and every other
 * format to WriteCrosswordImage.
 */
#include "writeoutput.h"

namespace output {

WriteResult writeOutput(const render::CrosswordView& view, int clientHeight,
                        const render::DrawSettings& settings, const OutputRequest& request,
                        const std::string& path) {
    if (formatInfo(request.format).kind == OutputKind::Vector)
        return writeVectorImage(view, clientHeight, settings, request.image.background, path,
                                request.format, request.vector);
    // A copy, so the request's format overrides whatever the image settings held without changing
    // the request.
    ExportSettings image = request.image;
    image.format = request.format;
    return WriteCrosswordImage(view, clientHeight, settings, image, path, request.imageOptions);
}

}  // namespace output
