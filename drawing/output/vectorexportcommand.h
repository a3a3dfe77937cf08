#pragma once
// "Export as PDF", "Export as SVG" and "Export as CMYK PDF" of a crossword window: the file name,
// then the width on paper (proposed at a drawing unit to the screen pixel; the height follows),
// then the file.
#include <functional>
#include <optional>
#include <string>

#include "drawing/render/crosswordview.h"
#include "drawing/render/drawsettings.h"
#include "outputformat.h"

namespace output {

struct VectorExportQuestions {
    // A file name to save under, asked with a file filter, the suffix added when none is typed
    // and a caption; none when cancelled.
    std::function<std::optional<std::string>(const std::string& filter, const std::string& suffix,
                                             const std::string& caption)>
        fileName;
    // A line of text, asked with a caption, a label and the proposed text; none when cancelled.
    std::function<std::optional<std::string>(const std::string& caption, const std::string& label,
                                             const std::string& proposed)>
        text;
};

// `title` is the crossword window's title (its file), the file's title. The export's
// background is `background`.
void vectorExportCommand(OutputFormat format, const render::CrosswordView& view, int clientHeight,
                         const render::DrawSettings& settings, render::Rgb background,
                         const std::string& title, const VectorExportQuestions& ask);

}  // namespace output
