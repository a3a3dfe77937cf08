/*
 * Sends every message box to one MessageService, chosen in order: the calling thread's own,
 * installed by a ScopedThreadMessageService guard, then the program-wide one, then a
 * standard-error service that lives for the whole process. Both guards save the pointer they
 * replace and put it back when destroyed, so nested guards unwind in reverse order. The thread
 * pointer is thread_local, so it is invisible to other threads. StderrMessages and MessageRecorder
 * answer without a user, from a forced answer, a script or the box's default button.
 */
#include "platform/messages.h"

#include <cstdio>

#include "platform/cp1252.h"

namespace platform {

namespace {

// A function-local static is built on first use, so messages() works before any program setup.
StderrMessages& stderrService() {
    static StderrMessages service;
    return service;
}

MessageService* current = nullptr;
thread_local MessageService* currentOfThread = nullptr;

}  // namespace

MessageService& messages() {
    if (currentOfThread) return *currentOfThread;
    return current ? *current : stderrService();
}

// A thread's own service, while its guard lives, still takes precedence over what is set here.
void setMessageService(MessageService* service) { current = service; }

Answer showMessage(std::string_view text, std::string_view caption, Icon icon, Buttons buttons) {
    return messages().show(text, caption, icon, buttons);
}

Answer defaultAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
        case Buttons::OkCancel:
            return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        case Buttons::RetryCancel:
            return Answer::Retry;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
    }
    // Reached only for a value outside the enum's listed cases.
    return Answer::Ok;
}

Answer StderrMessages::show(std::string_view text, std::string_view caption, Icon,
                            Buttons buttons) {
    // The whole line is written and flushed at once, so it is on standard error before the box's
    // answer is acted on.
    const std::string line = cp1252ToUtf8(caption) + ": " + cp1252ToUtf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return hasForced_ ? forced_ : defaultAnswer(buttons);
}

Answer MessageRecorder::show(std::string_view text, std::string_view caption, Icon icon,
                             Buttons buttons) {
    shown.push_back({std::string(text), std::string(caption), icon, buttons});
    if (answers.empty()) return defaultAnswer(buttons);
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

// This shares the pointer with setMessageService, so a setMessageService call made while the guard
// lives is undone when the guard is destroyed.
ScopedMessageService::ScopedMessageService(MessageService& service) : previous_(current) {
    current = &service;
}

ScopedMessageService::~ScopedMessageService() { current = previous_; }

std::string captionAsTitle(std::string_view caption) {
    std::string title;
    title.reserve(caption.size());
    bool broken = false;  // a line break since the last character kept
    for (const char c : caption) {
        if (c == '\r' || c == '\n') {
            broken = true;
            while (!title.empty() && title.back() == ' ') title.pop_back();
            continue;
        }
        const char shown = c == '\t' ? ' ' : c;
        // The first kept character after a break adds one space, unless nothing has been kept yet;
        // blanks after the break are skipped. For example, "Line one \r\n  two" gives "Line one
        // two".
        if (broken) {
            if (shown == ' ') continue;
            if (!title.empty()) title += ' ';
            broken = false;
        }
        title += shown;
    }
    return title;
}

ScopedThreadMessageService::ScopedThreadMessageService(MessageService& service)
    : previous_(currentOfThread) {
    currentOfThread = &service;
}

ScopedThreadMessageService::~ScopedThreadMessageService() { currentOfThread = previous_; }

}  // namespace platform
