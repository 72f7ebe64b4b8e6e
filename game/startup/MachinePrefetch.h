#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two answers a machine opens with, its slot record and its last spin,
// asked for when its scene begins to load, so that the machine finds them on
// its first frame instead of asking then and waiting a few frames for each.
// A plain class: the scene controller hands it the way to ask the server.
class MachinePrefetch {
public:
    using Answer = std::optional<std::string>;
    using Callback = std::function<void(const Answer&)>;
    // Asks the server for `action` of the machine; `Callback` gets every answer.
    using Fetch = std::function<void(std::string_view action, Callback)>;

    // Asks for the slot record and the last spin of `slotId`; what an earlier
    // call asked for is forgotten, and its answers dropped when they come.
    void Begin(int slotId, const Fetch& fetch);
    // Forgets what was asked for (no machine is loading).
    void Forget();
    // Hands every answer to `action` of `slotId` to `callback`: the one held
    // now at once, later ones as they come (a request the session kept while
    // the network was away answers late). False when it was not asked for, or
    // was taken already: the caller asks the server itself.
    bool Take(std::string_view action, int slotId, Callback callback);

private:
    struct Entry {
        std::string action;
        Answer answer;
        bool arrived = false;
        Callback taker;
    };

    void Arrive(std::uint64_t generation, const std::string& action, const Answer& answer);
    Entry* Find(std::string_view action);

    int _slotId = -1;
    std::uint64_t _generation = 0;
    std::vector<Entry> _entries;
};
