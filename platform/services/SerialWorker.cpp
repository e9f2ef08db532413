/*
 * Passes tasks from the owner's thread to one worker thread through a queue; a single condition
 * variable wakes both the worker and WaitIdle.
 */
#include "platform/services/SerialWorker.h"

namespace wr {

SerialWorker::~SerialWorker() {
    Finish();
}

void SerialWorker::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    changed_.notify_all();
    if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
}

bool SerialWorker::WaitIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return tasks_.empty() && !running_; });
}

void SerialWorker::Finish() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SerialWorker::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stopping, and nothing left to run
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Set before the lock is let go, so WaitIdle cannot take the emptied queue for idle while
        // the task runs.
        running_ = true;
        // Tasks run without the lock, so Post can queue more meanwhile.
        lock.unlock();
        task();
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace wr
