#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace nightlanterns {

// Runs slow jobs away from the frame, one at a time and in order. Destroying a loader waits for
// the job in hand and drops the rest.
class Loader {
public:
    using Job = std::function<void()>;

    virtual ~Loader() = default;
    virtual void post(Job job) = 0;
};

class LoaderThread final : public Loader {
public:
    void post(Job job) override;

private:
    void work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::deque<Job> _jobs;
    std::jthread _thread{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace nightlanterns
