#pragma once
// A fixed set of threads working through a queue of tasks, first posted first begun.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace output {

class WorkerPool {
public:
    // `threads` at least 1.
    explicit WorkerPool(int threads);
    // Waits for every task posted, then ends the threads.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // `task` must not throw; it learns of its end through what it captures.
    void post(std::function<void()> task);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

// The threads a pool should have for `wanted` (0: one per core, as the system counts them).
int workerThreads(int wanted);

}  // namespace output
