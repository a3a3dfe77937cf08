// "UnInst.exe", the uninstaller on the medium, built with Qt: a user who starts it from a file
// manager or the menu sees no terminal, so where there is a display its result and any refusal
// appear in a message box. Standard error gets them as well, for a terminal or a log.
#include <QApplication>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"
#include "platform/qt/qtmessages.h"
#include "setup/engine/uninstallerrun.h"

namespace {

class BoxAndStandardError : public platform::MessageService {
public:
    platform::Answer show(std::string_view text, std::string_view caption, platform::Icon icon,
                          platform::Buttons buttons) override {
        standardError_.show(text, caption, icon, buttons);
        return boxes_.show(text, caption, icon, buttons);
    }

private:
    platform::StderrMessages standardError_;
    platform::QtMessages boxes_;
};

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// A display the user looks at: an X or Wayland one, and no Qt platform that draws nowhere
// (the tests run everything "offscreen").
bool hasDisplay() {
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return false;
    const std::string_view platform =
        isSet("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    return !platform.starts_with("offscreen") && !platform.starts_with("minimal");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string ownFolder = engine::runningProgramFolder();
    if (!hasDisplay()) return engine::runUninstaller(args, ownFolder);

    QApplication app(argc, argv);
    BoxAndStandardError messages;
    platform::ScopedMessageService scoped(messages);
    return engine::runUninstaller(args, ownFolder);
}
