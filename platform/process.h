#pragma once
// The one way both programs start outside programs (font caches, desktop databases, the
// installers of system components). The system runner spawns real processes; tests install a
// recorder so that nothing outside the test runs.
#include <string>
#include <vector>

namespace platform {

struct Command {
    std::string program;  // a path, or a bare name looked up in PATH
    std::vector<std::string> arguments;

    bool operator==(const Command&) const = default;
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Runs `command` to its end with standard output and error discarded. True when it started
    // and exited with status 0; a missing program is simply false.
    virtual bool run(const Command& command) = 0;
    // Starts `command` in a session of its own and returns at once, so it lives on after the
    // caller ends. False when it could not be started (missing or not executable).
    virtual bool start(const Command& command) = 0;
};

// The runner in use: real processes until a program or test installs another.
ProcessRunner& processes();

// fork/exec through posix_spawn.
class SystemProcessRunner : public ProcessRunner {
public:
    bool run(const Command& command) override;
    bool start(const Command& command) override;
};

// Tests: keeps every command and answers `result` without running anything.
class ProcessRecorder : public ProcessRunner {
public:
    bool run(const Command& command) override;
    bool start(const Command& command) override;

    std::vector<Command> ran;      // by run(), in order
    std::vector<Command> started;  // by start(), in order
    bool result = true;
};

// Installs a runner for the lifetime of the guard, restoring the previous one after.
class ScopedProcessRunner {
public:
    explicit ScopedProcessRunner(ProcessRunner& runner);
    ~ScopedProcessRunner();
    ScopedProcessRunner(const ScopedProcessRunner&) = delete;
    ScopedProcessRunner& operator=(const ScopedProcessRunner&) = delete;

private:
    ProcessRunner* previous_;
};

}  // namespace platform
