/*
 * Asks for the file name, then for the width on paper, proposed at the natural width, checks the
 * width and hands both to writeVectorImage. Cancelling either question ends the command with
 * nothing written.
 */
#include "vectorexportcommand.h"

#include <cstdio>
#include <cstdlib>

#include "platform/messages.h"
#include "platform/text.h"
#include "vectorexport.h"

namespace output {

namespace {

constexpr double kMinWidthMm = 10;
constexpr double kMaxWidthMm = 5000;

}  // namespace

void vectorExportCommand(OutputFormat format, const render::CrosswordView& view, int clientHeight,
                         const render::DrawSettings& settings, render::Rgb background,
                         const std::string& title, const VectorExportQuestions& ask) {
    const OutputFormatInfo& info = formatInfo(format);
    const std::string name(info.name);
    const std::string suffix(info.suffixes.front());
    const std::string caption = "Export as " + name;
    const std::optional<std::string> chosen =
        ask.fileName(name + " (*" + suffix + ")|*" + suffix + "|", suffix.substr(1), caption);
    if (!chosen) return;
    std::string path = *chosen;
    // The suffix is added unless the name already ends with it in any letter case.
    if (!platform::endsWithNoCase(path, suffix)) path += suffix;
    char natural[32];
    std::snprintf(natural, sizeof natural, "%.1f", naturalWidthMm(view, clientHeight));
    const std::optional<std::string> width = ask.text(caption, "Width in millimetres", natural);
    if (!width) return;
    // Text that is not a number reads as 0 and gets the range message.
    const double widthMm = std::strtod(width->c_str(), nullptr);
    if (widthMm < kMinWidthMm || widthMm > kMaxWidthMm) {
        platform::showMessage("The width has to be in between 10 and 5000 millimetres",
                              "Wrong input", platform::Icon::Stop);
        return;
    }
    // A height of 0 keeps the proportions. writeVectorImage shows its own messages, so its result
    // is not used here.
    writeVectorImage(view, clientHeight, settings, background, path, format, {title, widthMm, 0});
}

}  // namespace output
