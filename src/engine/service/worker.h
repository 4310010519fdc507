#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/seconds.h"

namespace engine {

/// Runs jobs off the main thread; with one thread, in the order given.
class Worker {
public:
    explicit Worker(unsigned threads = 1);
    /// Finishes the jobs under way and drops those not yet begun.
    ~Worker();

    void post(std::function<void()> job);
    void waitUntilIdle(Seconds atMost = 1h);

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    int busy_ = 0;
    bool closing_ = false;
    std::vector<std::jthread> threads_;
};

/// Carries completions from other threads to the main thread.
class Mailbox {
public:
    void post(std::function<void()> completion);
    /// Runs everything that has arrived.
    void deliver();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> arrived_;
};

}  // namespace engine
