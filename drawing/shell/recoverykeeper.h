#pragma once
// Keeps a copy of every crossword window with unsaved changes in the run's recovery store,
// every two minutes, and offers the copies a crashed or killed run left behind.
#include <QObject>
#include <QTimer>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drawing/shell/originstamp.h"
#include "drawing/shell/recoverystore.h"

namespace shell {

class TTrelmoMDIClient;
class TTrelmoMDIChild;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 2 * 60 * 1000;

    // Opens this run's folder under `root` and starts the timer; a folder that cannot be made
    // now is tried again at each round. From now on the client's Open offers the copy a dead
    // run left of the file first.
    RecoveryKeeper(TTrelmoMDIClient& client, const std::string& root);
    ~RecoveryKeeper() override;

    // Writes a copy of every window with unsaved changes (with the stamp its original had at
    // the window's first copy) and drops the copies of windows that were saved or closed since.
    // A copy that cannot be written is reported to the user once a run, always on standard error.
    void keepUnsaved();
    // The run ends: with no unsaved window left its folder goes; a window still unsaved (the
    // session ended under it) keeps its latest copy for the next start.
    void endRun();
    // For each copy a dead run left and not offered yet in this run: "Yes" opens it in an unsaved
    // window titled by its original (an untitled one as the next "Document - N"), "No" discards it,
    // "Cancel" leaves it for the next start.
    void offerRecovered();

    const RecoveryStore& store() const { return store_; }

private:
    struct Offered {
        TTrelmoMDIChild* opened = nullptr;  // the copy's window after Yes
        bool openAsked = false;  // the original was asked to open while the question stood
    };

    void keepAll(bool mayAskUser);
    void reportFailure(const std::string& what, const std::string& reason, bool mayAskUser);
    // The window's copy goes (saved, or closed).
    void forget(int slot);
    // The copies dead runs left and not offered yet in this run: looked for at the first need,
    // and again when `again`.
    void findPending(bool again);
    Offered offer(const RecoveredCrossword& copy);
    // Asked by the client before it opens `path`: a pending copy of it is offered first.
    bool offerCopyOf(const std::string& path, TTrelmoMDIChild*& opened);

    TTrelmoMDIClient& client_;
    RecoveryStore store_;
    QTimer timer_;
    std::set<int> kept_;
    // Per slot: the original as it was at the window's first copy since it was last saved.
    std::map<int, OriginStamp> stamps_;
    int nextSlot_ = 0;
    bool failureReported_ = false;
    bool pendingFound_ = false;
    std::vector<RecoveredCrossword> pending_;
    std::set<std::string> offered_;  // the copies' data paths
    // The original whose copy the user is being asked about, and whether it was opened meanwhile.
    std::string offering_;
    bool openAskedMeanwhile_ = false;
};

}  // namespace shell
