#pragma once
// The wizard's windows never stay minimised: some window managers offer minimising whatever
// the window asks for, and a minimised page (with the backdrop, which the manager hides with
// it) would leave the user in front of an empty screen with no way back.
#include <QObject>

namespace wizard::pages {

class RestoreWhenMinimised : public QObject {
    Q_OBJECT
public:
    // Watches `window` (a top-level widget) for as long as it lives; owned by it. A restored
    // window takes the keyboard when `activate` is set (the pages); otherwise (the backdrop) the
    // visible windows parented to it are restored and take it.
    static void install(QWidget* window, bool activate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RestoreWhenMinimised(QWidget* window, bool activate);

    bool activate_;
};

}  // namespace wizard::pages
