/*
 * Shows the wizard's message boxes through platform::showMessage, taking captions and texts from
 * the build language's table. Yes/no questions go to a German dialog the program installs, but
 * only in German builds. Every other case, including a German build with no dialog installed, gets
 * a Yes/No message box.
 */
#include "setup/common/wizardmessages.h"

#include "platform/messages.h"
#include "setup/common/languages.h"
#include "setup/common/texts.h"

namespace wizard {

namespace {

// A function-local static, so the slot exists on first use and stays empty until setGermanDialog
// fills it.
std::function<bool(const std::string&)>& germanDialog() {
    static std::function<bool(const std::string&)> dialog;
    return dialog;
}

}  // namespace

void showNoProgramMessage() {
    const MessageText& m = uiTexts().noProgram;
    platform::showMessage(m.text, m.caption);
}

void showNotEnoughSpaceMessage() {
    const MessageText& m = uiTexts().notEnoughSpace;
    platform::showMessage(m.text, m.caption);
}

void showCopyFailureMessage(const std::string& source, const std::string& target) {
    platform::showMessage(copyFailureText(UiLanguage, source, target),
                          uiTexts().copyFailureCaption);
}

bool confirm(const std::string& question) {
    // An installed dialog is used only when the build language is German; otherwise the message
    // box below answers.
    if (knownLanguage(UiLanguage) == German && germanDialog()) return germanDialog()(question);
    return platform::showMessage(question, uiTexts().confirmBox.caption, platform::Icon::Question,
                                 platform::Buttons::YesNo) == platform::Answer::Yes;
}

void setGermanDialog(std::function<bool(const std::string& question)> dialog) {
    germanDialog() = std::move(dialog);
}

}  // namespace wizard
