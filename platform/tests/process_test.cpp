/*
 * Tests the process layer. SystemProcessRunner handles a Command, which is a program plus its
 * argument list. run waits for the program and is true only for exit status zero; start launches
 * it and returns at once. ProcessRecorder, installed through ScopedProcessRunner as the runner
 * that processes() returns, records commands instead of running them and answers with its result
 * field.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/testsupport/tempfolder.h"

namespace platform {
namespace {

TEST(SystemProcessRunner, RunWaitsAndReportsTheExitStatus) {
    SystemProcessRunner runner;
    EXPECT_TRUE(runner.run({"true", {}})) << "a bare name is looked up in PATH";
    EXPECT_FALSE(runner.run({"false", {}}));
    EXPECT_FALSE(runner.run({"/nonexistent/program", {}}));
    EXPECT_FALSE(runner.run({"", {}}));
    // The arguments arrive as given, one word each, and the run has ended on return.
    EXPECT_TRUE(runner.run({"sh", {"-c", "test \"$1\" = 'a b'", "sh", "a b"}}));
    // A nonzero exit status counts as failure even though the program wrote to both output
    // streams.
    EXPECT_FALSE(runner.run({"sh", {"-c", "echo noise; echo more >&2; exit 3"}}));
}

TEST(SystemProcessRunner, StartReturnsAtOnceAndTheProgramRunsOn) {
    const testing::TempFolder temp("process-test");
    const std::string& dir = temp.dir();
    const std::string script = dir + "/installer";
    // The script sleeps 0.2 s before writing, so a start that returns within 200 ms cannot have
    // waited for it. The script writes its first argument into "ran" in its own folder.
    std::ofstream(script) << "#!/bin/sh\nsleep 0.2\necho \"$1\" > \"$(dirname \"$0\")/ran\"\n";
    ::chmod(script.c_str(), 0755);

    SystemProcessRunner runner;
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(runner.start({script, {"/c"}}));
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
    std::string ran;
    // The loop polls up to 250 times at 20 ms intervals, about five seconds, until the file has
    // content.
    for (int i = 0; i < 250 && ran.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(dir + "/ran");
        ran.assign(std::istreambuf_iterator<char>(in), {});
    }
    EXPECT_EQ(ran, "/c\n");

    std::ofstream(dir + "/text") << "PLACEHOLDER DATA\n";  // not executable
    // A file without execute permission fails to launch, and so does a missing file, so start
    // reports launch failures.
    EXPECT_FALSE(runner.start({dir + "/text", {}}));
    EXPECT_FALSE(runner.start({dir + "/missing", {}}));
}

TEST(ProcessRecorder, StandsInForTheSystemWhileInstalled) {
    ProcessRecorder recorder;
    {
        ScopedProcessRunner scoped(recorder);
        EXPECT_TRUE(processes().run({"fc-cache", {"-f", "/fonts"}}));
        // result sets what the recorder returns for later calls, for start as well as run.
        recorder.result = false;
        EXPECT_FALSE(processes().start({"/medium/ie5setup.exe", {}}));
    }
    EXPECT_EQ(recorder.ran, (std::vector<Command>{{"fc-cache", {"-f", "/fonts"}}}));
    EXPECT_EQ(recorder.started, (std::vector<Command>{{"/medium/ie5setup.exe", {}}}));
    // The end of the scope puts the previous runner back.
    EXPECT_NE(&processes(), &recorder) << "the system runner is back";
}

}  // namespace
}  // namespace platform
