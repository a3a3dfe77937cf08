/*
 * Fixed threads each loop in work(), taking tasks from the shared deque under mutex_. post queues
 * a task and wakes one thread. The destructor sets ending_, wakes all threads and joins them, and
 * a thread returns only once the queue is empty.
 */
#include "workerpool.h"

#include <algorithm>

namespace output {

WorkerPool::WorkerPool(int threads) {
    // Zero or negative counts still start one thread.
    for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::post(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
            // Reached with an empty queue only when ending_ is set, so queued tasks always finish
            // first.
            if (tasks_.empty()) return;  // ending, and nothing left to do
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

int workerThreads(int wanted) {
    if (wanted > 0) return wanted;
    // hardware_concurrency may report 0; at least one thread is kept.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace output
