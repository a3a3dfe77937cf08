#pragma once
// Keeps a copy of every crossword window with unsaved changes in the run's recovery store,
// every two minutes, and offers the copies a crashed or killed run left behind.
#include <QObject>
#include <QTimer>
#include <set>
#include <string>

#include "drawing/shell/recoverystore.h"

namespace shell {

class TTrelmoMDIClient;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 2 * 60 * 1000;

    // Opens this run's folder under `root` and starts the timer; without a folder (a message
    // on standard error says why) nothing is kept.
    RecoveryKeeper(TTrelmoMDIClient& client, const std::string& root);

    // Writes a copy of every window with unsaved changes and drops the copies of windows that
    // were saved or closed since.
    void keepUnsaved();
    // The run ends: with no unsaved window left its folder goes; a window still unsaved (the
    // session ended under it) keeps its latest copy for the next start.
    void endRun();
    // For each copy a dead run left: "Yes" opens it in an unsaved window titled by its
    // original, "No" discards it, "Cancel" leaves it for the next start.
    void offerRecovered();

    const RecoveryStore& store() const { return store_; }

private:
    TTrelmoMDIClient& client_;
    RecoveryStore store_;
    QTimer timer_;
    std::set<int> kept_;
    int nextSlot_ = 0;
};

}  // namespace shell
