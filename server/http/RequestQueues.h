#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace slotserver {

// Requests grouped by who sent them. The jobs of one key run one after
// another, each handed to the workers only once the one before it has ended,
// so that a key's waiting jobs hold no worker and one sender with many
// connections takes one worker at a time; jobs of different keys run side by
// side. At most `limit` jobs of a key wait behind the one running.
class RequestQueues {
public:
    using Job = std::function<void()>;

    // `run` hands a job to a worker.
    RequestQueues(std::function<void(Job)> run, std::size_t limit);

    // Runs `job` after the jobs of `key` posted before it; a job without a
    // key at once. `then` runs after it, once the next job of `key` has been
    // handed on: what it starts (an answer the sender may follow with its
    // next request) finds `job` no longer in the queue. False, and both
    // dropped, when `limit` of `key` wait. Neither may throw.
    bool Post(const std::string& key, Job job, Job then = {});

private:
    struct Entry {
        Job job;
        Job then;
    };

    void Run(const std::string& key, Entry entry);
    // Hands the next waiting job of `key` to a worker, or forgets the key.
    void Next(const std::string& key);

    const std::function<void(Job)> _run;
    const std::size_t _limit;
    std::mutex _mutex;
    std::unordered_map<std::string, std::deque<Entry>> _waiting;  // a key is here while one of its jobs runs
};

}  // namespace slotserver
