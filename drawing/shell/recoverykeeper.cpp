#include "drawing/shell/recoverykeeper.h"

#include <cstdio>

#include "drawing/document/kztfile.h"
#include "drawing/shell/trelmomdiclient.h"
#include "drawing/shell/trelmowindow.h"
#include "platform/cp1252.h"
#include "platform/fileio.h"
#include "platform/messages.h"

namespace shell {

RecoveryKeeper::RecoveryKeeper(TTrelmoMDIClient& client, const std::string& root)
    : client_(client), store_(root) {
    std::string error;
    if (!store_.open(&error)) {
        std::fprintf(stderr, "Trelmo: no recovery copies: %s\n", error.c_str());
        return;
    }
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::keepUnsaved);
    timer_.start(kIntervalMs);
}

void RecoveryKeeper::keepUnsaved() {
    std::set<int> unsaved;
    for (TTrelmoWindow* window : client_.crosswordWindows()) {
        if (!window->view.doc.modified) continue;
        if (window->recoverySlot == 0) {
            const int slot = window->recoverySlot = ++nextSlot_;
            // A window closed (saved or its changes dropped) leaves no copy behind.
            connect(window, &QObject::destroyed, this, [this, slot] {
                store_.forget(slot);
                kept_.erase(slot);
            });
        }
        std::string error;
        if (store_.keep(window->recoverySlot, document::saveToString(window->view.doc),
                        window->title(), window->view.doc.untitled, &error)) {
            unsaved.insert(window->recoverySlot);
        } else {
            std::fprintf(stderr, "Trelmo: recovery copy of %s: %s\n", window->title().c_str(),
                         error.c_str());
        }
    }
    for (const int slot : kept_) {
        if (!unsaved.count(slot)) store_.forget(slot);
    }
    kept_ = std::move(unsaved);
}

void RecoveryKeeper::endRun() {
    timer_.stop();
    keepUnsaved();
    if (kept_.empty()) store_.removeOwn();
}

void RecoveryKeeper::offerRecovered() {
    for (const RecoveredCrossword& copy : store_.findOrphans()) {
        const std::string name =
            platform::utf8ToCp1252(copy.original.empty() ? copy.dataPath() : copy.original);
        const platform::Answer answer = platform::showMessage(
            "Trelmo ended without saving " + name +
                ".\nA copy of the unsaved crossword was kept.\n\nOpen the copy? (No discards "
                "it; Cancel asks again at the next start.)",
            "Recovered crossword", platform::Icon::Question, platform::Buttons::YesNoCancel);
        if (answer == platform::Answer::No) {
            store_.discard(copy);
        } else if (answer == platform::Answer::Yes) {
            const auto bytes = platform::readWholeFile(copy.dataPath());
            const std::string title = copy.original.empty() ? copy.dataPath() : copy.original;
            if (!bytes ||
                !client_.openRecovered(*bytes, title, copy.untitled || copy.original.empty())) {
                platform::showMessage("The recovered copy of " + name +
                                          " cannot be read.\nIt stays in " +
                                          platform::utf8ToCp1252(copy.folder),
                                      "Recovered crossword", platform::Icon::Stop);
                continue;
            }
            // Kept as this run's own copy before the dead run's goes, so no moment is without.
            keepUnsaved();
            if (!store_.folder().empty()) store_.discard(copy);
        }
    }
}

}  // namespace shell
