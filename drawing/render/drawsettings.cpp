/*
 * Sets the font defaults; every other default is given where its field is declared.
 */
#include "drawsettings.h"

namespace render {

DrawSettings::DrawSettings() {
    clueFont.weight = 600;
    clueFont.setFace("Technical");
    solutionFont.setFace("Arial");
}

}  // namespace render
