#pragma once
// The dialog ImStorDia without its window: the size and placing of a picture as four texts,
// and the checks of its OK button. The four numbers change only on an accepted OK, so Cancel
// after a refused value leaves the picture as it was.
#include <array>
#include <string>

namespace shell {

// The four numbers of a picture the dialog shows, in square units.
struct ImStorValues {
    float relWidth = 1.0f;
    float relHeight = 1.0f;
    float relDown = 0.0f;
    float relAcross = 0.0f;
};

class ImStorModel {
public:
    // Dialog results: OK and Cancel as every dialog's, and the "Change Image" button.
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kChangeImage = 105;
    static constexpr int kMaxChars = 7;  // each field
    static constexpr const char* kTitle = " Size and placing of image ";

    struct Field {
        int control;
        const char* label;
    };
    // The fields in the order of `texts`: width, height, shift down, shift across.
    static constexpr std::array<Field, 4> kFields = {{{102, "Relative size horizontal"},
                                                      {103, "Relative size vertical"},
                                                      {104, "Relative downwards"},
                                                      {106, "Relative across"}}};

    // The texts start as the values formatted with "%5.2f" (at most kMaxChars characters).
    explicit ImStorModel(const ImStorValues& values);

    std::array<std::string, 4> texts;

    // The checks of OK: a width or height below 0.01 is refused with its message (the dialog
    // stays open); false then. True: values() holds the four numbers read.
    bool ok();
    const ImStorValues& values() const { return values_; }

private:
    ImStorValues values_;
};

}  // namespace shell
