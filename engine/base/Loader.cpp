/*
 * Hands jobs from the posting threads to one worker through a locked queue.
 */
#include "engine/base/Loader.h"

namespace nightlanterns {

void LoaderThread::post(Job job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _posted.notify_one();
}

void LoaderThread::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // The wait also returns true after a stop request if jobs remain, so the second test is what
    // drops them.
    while (_posted.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        // Unlocked, so a job may itself post.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace nightlanterns
