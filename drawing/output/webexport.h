#pragma once
// Writes a crossword as the files of the web crossword applet "kryds.class": the letter file
// base + ".los", the clue file base + ".led", the down list `downListPath` (left on disk) and
// the applet tag base + "_applet_tag.htm". Problems are shown through the message service.
#include <string>

#include "drawing/document/samling.h"

namespace output {

// The work file of the down clues, in the working directory.
inline constexpr const char* kDownListName = "kryds.tmp";

// `baseName` is a native path without extension (see webBaseName). True when every file was
// written. A file that cannot be created shows "Cannot open %s" ("Error - Cannot open") and
// stops: the files created before it stay empty, and without the applet tag the letter and
// clue files are complete. A failed write shows "Cannot write %s" ("Error").
bool writeWebFiles(const document::Samling& grid, const std::string& baseName,
                   const std::string& downListPath = kDownListName);

}  // namespace output
