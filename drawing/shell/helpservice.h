#pragma once
// The program's help: the help window on the help file "Vartel.chm" (looked for in the start
// folder, then in the program's), F1 for the default topic, and context-help mode (Shift+F1,
// or F1 in an open menu): the help cursor until Esc or a command, which then opens the help
// instead of running.
#include <QObject>
#include <memory>

class QWidget;

namespace shell {

class HelpViewer;
class Workspace;

class HelpService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kHelpFile = "Vartel.chm";

    // Watches the keys of the whole application; the help window opens over `mainWindow`.
    HelpService(Workspace& workspace, QWidget* mainWindow);
    ~HelpService() override;

    void helpContents();
    void helpDefaultTopic();

    bool helpMode() const { return helpMode_; }
    void setHelpMode(bool on);
    // True when a command chosen now must open the help instead (help mode or F1 held); ends
    // help mode.
    bool takeHelpRequest();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openHelp(const char* anchor);

    Workspace& workspace_;
    QWidget* mainWindow_;
    std::unique_ptr<HelpViewer> viewer_;
    bool helpMode_ = false;
    bool f1Down_ = false;
};

}  // namespace shell
