#pragma once
// Message boxes of the windowed program: a modal QMessageBox over the active window.
// Texts arrive as code page 1252 bytes and are converted here, at the edge.
#include <map>
#include <string>

#include "platform/messages.h"

namespace platform {

class QtMessages : public MessageService {
public:
    Answer show(std::string_view text, std::string_view caption, Icon icon,
                Buttons buttons) override;

    // The words on the button that gives `answer` (1252 bytes, '&' marks the mnemonic), for a
    // program whose boxes speak a language of its own; unset buttons keep the toolkit's words.
    void setButtonText(Answer answer, std::string_view text);

private:
    std::map<Answer, std::string> buttonTexts_;
};

}  // namespace platform
