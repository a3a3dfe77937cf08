#pragma once
// While a word-base call waits for another program to release the base (up to 5 s), the
// program shows the busy cursor and keeps its windows painted; user input waits until the
// call is done, so no second call can start inside the first. One object at a time, on the
// user-interface thread, for as long as a window that calls the base is open.
namespace words {

class LockWaitFeedback {
public:
    LockWaitFeedback();
    ~LockWaitFeedback();
    LockWaitFeedback(const LockWaitFeedback&) = delete;
    LockWaitFeedback& operator=(const LockWaitFeedback&) = delete;

private:
    static void onWait(void* self, int waiting);

    bool busyCursorShown_ = false;
};

}  // namespace words
