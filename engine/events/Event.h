#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guarded.h"

namespace engine {

// A multicast event. Listeners added or removed while it is being raised take
// effect from the next raise; a listener removed during a raise is not called
// after its removal. A listener that throws is logged and the others are still
// called: components never throw at each other.
template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Id Subscribe(Listener listener) {
        const Id id = _nextId++;
        _listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    void Unsubscribe(Id id) {
        std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
    }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& entry : snapshot) {
            if (IsSubscribed(entry.id)) Guarded("Event listener", [&] { (*entry.listener)(args...); });
        }
    }

    bool IsSubscribed(Id id) const {
        return std::any_of(_listeners.begin(), _listeners.end(), [id](const Entry& e) { return e.id == id; });
    }
    std::size_t ListenerCount() const { return _listeners.size(); }
    void Clear() { _listeners.clear(); }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> listener;  // shared so a raise outlives an unsubscribe from inside it
    };

    std::vector<Entry> _listeners;
    Id _nextId = 1;
};

}  // namespace engine
