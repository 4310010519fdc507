/*
 * Threads take jobs from one queue, and a mailbox holds completions until deliver() runs them. One
 * condition variable serves both serve() and waitUntilIdle(), so each change wakes all.
 */
#include "engine/service/worker.h"

namespace engine {

Worker::Worker(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

// The lock is released before the members go; threads_, declared last, is destroyed first and
// joins while mutex and queue still exist.
Worker::~Worker() {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
    changed_.notify_all();
}

void Worker::post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

void Worker::waitUntilIdle(Seconds atMost) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, atMost, [this] { return jobs_.empty() && busy_ == 0; });
}

void Worker::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        if (closing_) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        lock.unlock();
        job();
        // What the job captured is destroyed outside the lock and before the job counts as done.
        job = nullptr;
        lock.lock();
        --busy_;
        changed_.notify_all();
    }
}

void Mailbox::post(std::function<void()> completion) {
    const std::scoped_lock lock(mutex_);
    arrived_.push_back(std::move(completion));
}

void Mailbox::deliver() {
    std::vector<std::function<void()>> due;
    {
        // Swapped out so that completions run unlocked and may post again, for the next delivery.
        const std::scoped_lock lock(mutex_);
        due.swap(arrived_);
    }
    for (const auto& completion : due) completion();
}

}  // namespace engine
