/*
 * Chains the jobs of a key: Post starts the first or queues behind it, and each job that ends
 * calls Next to start the following one.
 */
#include "server/http/RequestQueues.h"

#include <utility>

namespace slotserver {

RequestQueues::RequestQueues(std::function<void(Job)> run, std::size_t limit) : _run(std::move(run)), _limit(limit) {}

bool RequestQueues::Post(const std::string& key, Job job, Job then) {
    Entry entry{std::move(job), std::move(then)};
    if (key.empty()) {
        Run(key, std::move(entry));
        return true;
    }
    {
        std::lock_guard lock(_mutex);
        // The running job is not in the deque: with a limit of 2, a fourth post is refused while
        // the first runs.
        const auto [queue, idle] = _waiting.try_emplace(key);
        if (!idle) {
            if (queue->second.size() >= _limit) return false;
            queue->second.push_back(std::move(entry));
            return true;
        }
    }
    Run(key, std::move(entry));
    return true;
}

void RequestQueues::Run(const std::string& key, Entry entry) {
    _run([this, key, entry = std::move(entry)] {
        entry.job();
        if (!key.empty()) Next(key);
        if (entry.then) entry.then();
    });
}

void RequestQueues::Next(const std::string& key) {
    Entry next;
    {
        std::lock_guard lock(_mutex);
        const auto queue = _waiting.find(key);
        // Checked and erased under one lock, so Post cannot append to a queue nobody will drain.
        if (queue->second.empty()) {
            _waiting.erase(queue);
            return;
        }
        next = std::move(queue->second.front());
        queue->second.pop_front();
    }
    // Outside the lock, as a `_run` executing inline would re-enter Next.
    Run(key, std::move(next));
}

}  // namespace slotserver
