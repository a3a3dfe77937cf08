#pragma once
// The separation of a picture's pixels into inks: unlike the drawing's ink rules, which know the
// drawing's own few colours, it keeps any colour's hue and shade.
#include "tiffcmyk.h"

namespace output {

// Grey component replacement: K takes the grey that the darkest component leaves
// (255 - the largest of r, g, b), and C, M, Y the rest, scaled to the light that K lets through.
// Pure black is K 255 alone, white no ink; a grey is K only. Inks on the 0-255 scale of
// `pixelToCmyk`.
Cmyk pictureToCmyk(unsigned char r, unsigned char g, unsigned char b);

}  // namespace output
