#pragma once
// The Qt face of the shell's dialogs: input boxes, the size and separator dialogs, file,
// colour and font dialogs, each modal over the active window. The one place where the program
// opens the toolkit's own file and colour dialogs.
#include "drawing/shell/dialogs.h"

namespace shell {

class QtDialogs : public Dialogs {
public:
    std::optional<std::string> prompt(const std::string& title, const std::string& text,
                                      const std::string& initial, int maxChars) override;
    bool sizeDialog(Sizetrans& trans) override;
    bool separatorDialog(SeparatorTrans& trans) override;
    std::optional<std::string> openFileName(const std::string& filter,
                                            const std::string& defaultExtension) override;
    std::optional<std::string> saveFileName(const std::string& filter,
                                            const std::string& defaultExtension,
                                            const std::string& initialName,
                                            const std::string& title) override;
    std::optional<render::Rgb> chooseColour(const std::string& title, render::Rgb colour,
                                            std::array<render::Rgb, 16>& custom) override;
    bool chooseFont(const std::string& title, render::FontDescription& font,
                    render::Rgb& colour) override;
    int imStorDia(ImStorModel& model) override;
    bool fillDialog(FillTrans& trans) override;
};

}  // namespace shell
