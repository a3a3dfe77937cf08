/*
 * Starts outside programs through posix_spawnp, or hands them to whichever runner a guard has
 * installed. processes() returns the runner in `current` when one is set, else a single static
 * SystemProcessRunner. Each ScopedProcessRunner saves the previous pointer and puts it back when
 * it ends, so guards nested on the stack restore in reverse order. ProcessRecorder only collects
 * the commands and answers its fixed `result`.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace platform {

namespace {

ProcessRunner* current = nullptr;

// argv for posix_spawn: pointers into `command`, which must outlive the call.
std::vector<char*> argumentVector(const Command& command) {
    // The program's own text is argv[0] and also the name posix_spawnp searches for in PATH; the
    // const_cast only fits the char* array the call takes.
    std::vector<char*> argv{const_cast<char*>(command.program.c_str())};
    for (const auto& a : command.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

ProcessRunner& processes() {
    static SystemProcessRunner system;
    return current ? *current : system;
}

bool SystemProcessRunner::run(const Command& command) {
    if (command.program.empty()) return false;
    auto argv = argumentVector(command);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output and error go to /dev/null, while standard input is inherited.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned) return false;
    int status = 0;
    // waitpid is retried when a signal interrupts it; any other failure counts as a failed run.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A program ended by a signal, or one exiting with a non-zero status, gives false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool SystemProcessRunner::start(const Command& command) {
    if (command.program.empty()) return false;
    auto argv = argumentVector(command);
    // A session of its own, so the program is not ended with the caller's terminal or group.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const bool spawned = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attr);
    return spawned;
}

bool ProcessRecorder::run(const Command& command) {
    ran.push_back(command);
    return result;
}

bool ProcessRecorder::start(const Command& command) {
    started.push_back(command);
    return result;
}

ScopedProcessRunner::ScopedProcessRunner(ProcessRunner& runner) : previous_(current) {
    current = &runner;
}

ScopedProcessRunner::~ScopedProcessRunner() { current = previous_; }

}  // namespace platform
