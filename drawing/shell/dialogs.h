#pragma once
// The ways the shell asks the user, each as the narrow interface the feature that asks needs;
// the windowed program hands in the Qt dialogs (qtdialogs.h), tests hand in a script. Yes/no
// questions and messages go through the platform's message service. Texts are code page 1252
// bytes; file names are local file names (UTF-8).
#include <array>
#include <optional>
#include <string>

#include "drawing/render/fontdescription.h"
#include "drawing/shell/imstormodel.h"

namespace shell {

// Transfer record of the size dialog: the height text, then the width text.
struct Sizetrans {
    char height[10] = {};
    char width[10] = {};
};

// Transfer record of the separator dialog: which radio button of each group is chosen.
struct SeparatorTrans {
    bool deleteRight = false;   // false: "Add line at right of the square"
    bool deleteBottom = false;  // false: "Add line at bottom of the square"
};

// A one-line input box; nothing on Cancel. The text holds at most `maxChars` characters.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual std::optional<std::string> prompt(const std::string& title, const std::string& text,
                                              const std::string& initial, int maxChars) = 0;
};

// File dialogs with a filter of the "Name|pattern|Name|pattern|" form; nothing on Cancel.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> openFileName(const std::string& filter,
                                                    const std::string& defaultExtension) = 0;
    // `title` empty: the toolkit's own caption.
    virtual std::optional<std::string> saveFileName(const std::string& filter,
                                                    const std::string& defaultExtension,
                                                    const std::string& initialName,
                                                    const std::string& title = {}) = 0;
};

// The colour chooser titled `title`, started from `colour`, with 16 custom colours the user
// may edit (kept also after Cancel); the colour chosen, or nothing on Cancel.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    virtual std::optional<render::Rgb> chooseColour(const std::string& title, render::Rgb colour,
                                                    std::array<render::Rgb, 16>& custom) = 0;
};

// The font dialog titled `title`, started from `font` and `colour`; false on Cancel.
class FontChooser {
public:
    virtual ~FontChooser() = default;
    virtual bool chooseFont(const std::string& title, render::FontDescription& font,
                            render::Rgb& colour) = 0;
};

// The grid's own dialogs: size (on `trans`; false on Cancel, trans then as the user left it)
// and separators.
class GridDialogs {
public:
    virtual ~GridDialogs() = default;
    virtual bool sizeDialog(Sizetrans& trans) = 0;
    virtual bool separatorDialog(SeparatorTrans& trans) = 0;
};

// Transfer record of the choices asked before "Fill grid": the least word score, and whether
// proper names and abbreviations may be used.
struct FillTrans {
    int minScore = 50;
    bool properNames = false;
    bool abbreviations = false;
};

// The fill's choices on `trans`; false on Cancel.
class FillDialog {
public:
    virtual ~FillDialog() = default;
    virtual bool fillDialog(FillTrans& trans) = 0;
};

// ImStorDia on `model`: ImStorModel::kOk (after an accepted OK), kCancel or kChangeImage.
class PictureSizeDialog {
public:
    virtual ~PictureSizeDialog() = default;
    virtual int imStorDia(ImStorModel& model) = 0;
};

// Every way of asking, as the program hands them to its windows and commands.
class Dialogs : public Prompter,
                public FileChooser,
                public ColourChooser,
                public FontChooser,
                public GridDialogs,
                public PictureSizeDialog,
                public FillDialog {};

}  // namespace shell
