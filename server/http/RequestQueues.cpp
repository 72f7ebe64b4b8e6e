#include "server/http/RequestQueues.h"

#include <utility>

namespace slotserver {

RequestQueues::RequestQueues(std::function<void(Job)> run, std::size_t limit) : _run(std::move(run)), _limit(limit) {}

bool RequestQueues::Post(const std::string& key, Job job) {
    if (key.empty()) {
        _run(std::move(job));
        return true;
    }
    {
        std::lock_guard lock(_mutex);
        const auto [queue, idle] = _waiting.try_emplace(key);
        if (!idle) {
            if (queue->second.size() >= _limit) return false;
            queue->second.push_back(std::move(job));
            return true;
        }
    }
    Run(key, std::move(job));
    return true;
}

void RequestQueues::Run(const std::string& key, Job job) {
    _run([this, key, job = std::move(job)] {
        job();
        Next(key);
    });
}

void RequestQueues::Next(const std::string& key) {
    Job next;
    {
        std::lock_guard lock(_mutex);
        const auto queue = _waiting.find(key);
        if (queue->second.empty()) {
            _waiting.erase(queue);
            return;
        }
        next = std::move(queue->second.front());
        queue->second.pop_front();
    }
    Run(key, std::move(next));
}

}  // namespace slotserver
