#include "drawing/shell/recoverykeeper.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "drawing/document/kztfile.h"
#include "drawing/shell/trelmomdiclient.h"
#include "drawing/shell/trelmowindow.h"
#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/messages.h"

namespace shell {

namespace {

constexpr const char* kCaption = "Recovered crossword";

// Two spellings of one file: the same text, or the same file on disk (a link, another case).
bool sameFile(const std::string& a, const std::string& b) {
    if (a == b) return true;
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(TTrelmoMDIClient& client, const std::string& root)
    : client_(client), store_(root) {
    std::string error;
    if (!store_.open(&error))
        std::fprintf(stderr, "Trelmo: no recovery copies: %s\n", error.c_str());
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::keepUnsaved);
    timer_.start(kIntervalMs);
    client_.setCopyOffer([this](const std::string& path, TTrelmoMDIChild*& opened) {
        return offerCopyOf(path, opened);
    });
}

RecoveryKeeper::~RecoveryKeeper() { client_.setCopyOffer({}); }

void RecoveryKeeper::keepUnsaved() { keepAll(true); }

void RecoveryKeeper::reportFailure(const std::string& what, const std::string& reason,
                                   bool mayAskUser) {
    std::fprintf(stderr, "Trelmo: recovery copy of %s: %s\n", what.c_str(), reason.c_str());
    if (!mayAskUser || failureReported_) return;
    // Once a run: the next rounds fail the same way, every two minutes.
    failureReported_ = true;
    platform::showMessage("No copy of the unsaved crossword " + platform::utf8ToCp1252(what) +
                              " can be kept for the case that Trelmo ends unexpectedly:\n" +
                              platform::utf8ToCp1252(reason) +
                              "\n\nSave your work to keep it safe.",
                          "Recovery copy", platform::Icon::Exclamation);
}

void RecoveryKeeper::forget(int slot) {
    store_.forget(slot);
    kept_.erase(slot);
    stamps_.erase(slot);
}

void RecoveryKeeper::keepAll(bool mayAskUser) {
    std::set<int> unsaved;
    for (TTrelmoWindow* window : client_.crosswordWindows()) {
        if (!window->view.doc.modified) continue;
        if (window->recoverySlot == 0) {
            const int slot = window->recoverySlot = ++nextSlot_;
            // A window closed (saved or its changes dropped) leaves no copy behind, and a saved
            // one keeps none: the file holds what the copy would.
            connect(window, &QObject::destroyed, this, [this, slot] { forget(slot); });
            connect(window, &TTrelmoWindow::modifiedChanged, this, [this, slot](bool modified) {
                if (!modified) forget(slot);
            });
        }
        const int slot = window->recoverySlot;
        std::string error;
        if (store_.folder().empty() && !store_.open(&error)) {
            reportFailure(window->title(), error, mayAskUser);
            continue;
        }
        std::optional<OriginStamp> stamp = window->recoveredOrigin();
        if (!stamp && !window->view.doc.untitled) {
            auto known = stamps_.find(slot);
            if (known == stamps_.end())
                known = stamps_.emplace(slot, stampOf(window->title())).first;
            stamp = known->second;
        }
        if (store_.keep(slot, document::saveToString(window->view.doc), window->title(),
                        window->view.doc.untitled, stamp, &error)) {
            unsaved.insert(slot);
        } else {
            reportFailure(window->title(), error, mayAskUser);
        }
    }
    for (const int slot : kept_) {
        if (!unsaved.count(slot)) store_.forget(slot);
    }
    kept_ = std::move(unsaved);
}

void RecoveryKeeper::endRun() {
    timer_.stop();
    // No box at the end: the session may be going away.
    keepAll(false);
    if (kept_.empty()) store_.removeOwn();
}

void RecoveryKeeper::findPending(bool again) {
    if (std::exchange(pendingFound_, true) && !again) return;
    pending_ = store_.findOrphans();
    // A copy kept by Cancel stays where it was: asked once a run.
    std::erase_if(pending_,
                  [&](const RecoveredCrossword& c) { return offered_.count(c.dataPath()); });
}

RecoveryKeeper::Offered RecoveryKeeper::offer(const RecoveredCrossword& copy) {
    offered_.insert(copy.dataPath());
    const std::string name =
        platform::utf8ToCp1252(copy.original.empty() ? copy.dataPath() : copy.original);
    // While the question stands, an Open of the same file waits for the answer.
    const std::string outerOffering = std::exchange(offering_, copy.untitled ? "" : copy.original);
    const bool outerAsked = std::exchange(openAskedMeanwhile_, false);
    const platform::Answer answer = platform::showMessage(
        "Trelmo ended without saving " + name +
            ".\nA copy of the unsaved crossword was kept.\n\nOpen the copy? (No discards "
            "it; Cancel asks again at the next start.)",
        kCaption, platform::Icon::Question, platform::Buttons::YesNoCancel);
    Offered offered;
    offered.openAsked = std::exchange(openAskedMeanwhile_, outerAsked);
    offering_ = outerOffering;
    if (answer == platform::Answer::No) {
        store_.discard(copy);
    } else if (answer == platform::Answer::Yes) {
        const auto bytes = platform::readWholeFile(copy.dataPath());
        const std::string title = copy.original.empty() ? copy.dataPath() : copy.original;
        if (bytes) {
            offered.opened = client_.openRecovered(
                *bytes, title, copy.untitled || copy.original.empty(), copy.stamp);
        }
        if (!offered.opened) {
            platform::showMessage("The recovered copy of " + name +
                                      " cannot be read.\nIt stays in " +
                                      platform::utf8ToCp1252(copy.folder),
                                  kCaption, platform::Icon::Stop);
            return offered;
        }
        // Kept as this run's own copy before the dead run's goes, so no moment is without.
        keepUnsaved();
        if (!store_.folder().empty()) store_.discard(copy);
    }
    return offered;
}

void RecoveryKeeper::offerRecovered() {
    findPending(true);
    while (!pending_.empty()) {
        const RecoveredCrossword copy = pending_.front();
        pending_.erase(pending_.begin());
        const Offered offered = offer(copy);
        if (!offered.opened && offered.openAsked) client_.OpenCrossword(copy.original);
    }
}

bool RecoveryKeeper::offerCopyOf(const std::string& path, TTrelmoMDIChild*& opened) {
    opened = nullptr;
    if (!offering_.empty() && sameFile(offering_, path)) {
        openAskedMeanwhile_ = true;  // opened, or not, after the answer
        return true;
    }
    findPending(false);
    const auto copy = std::find_if(pending_.begin(), pending_.end(), [&](const auto& c) {
        return !c.untitled && !c.original.empty() && sameFile(c.original, path);
    });
    if (copy == pending_.end()) return false;
    const RecoveredCrossword offered = *copy;
    pending_.erase(copy);
    // After No or Cancel the file itself opens, once, also when it was asked for meanwhile.
    opened = offer(offered).opened;
    return opened != nullptr;
}

}  // namespace shell
