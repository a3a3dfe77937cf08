/*
 * Ties the word base's lock-wait hook to this object. The constructor registers it with this as
 * context, each waiting step shows the busy cursor once and repaints, and the done call or the
 * destructor puts the cursor back.
 */
#include "drawing/words/lockwaitfeedback.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>

#include "drawing/words/lexnode.h"

namespace words {

LockWaitFeedback::LockWaitFeedback() { Base_SetWaitHook(&LockWaitFeedback::onWait, this); }

LockWaitFeedback::~LockWaitFeedback() {
    Base_SetWaitHook(nullptr, nullptr);
    if (busyCursorShown_) QGuiApplication::restoreOverrideCursor();
}

void LockWaitFeedback::onWait(void* self, int waiting) {
    auto& feedback = *static_cast<LockWaitFeedback*>(self);
    // The flag keeps override pushes and restores paired, since Qt stacks override cursors.
    if (!waiting) {
        if (feedback.busyCursorShown_) QGuiApplication::restoreOverrideCursor();
        feedback.busyCursorShown_ = false;
        return;
    }
    if (!feedback.busyCursorShown_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    feedback.busyCursorShown_ = true;
    // Paint and window-system events only: a click now would start a second call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace words
