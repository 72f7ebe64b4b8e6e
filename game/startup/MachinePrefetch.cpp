/*
 * Matches early server answers with the machine that later asks for them, whichever side comes
 * first. Begin records an entry per action, Arrive fills it, and Take either delivers the held
 * answer or leaves a callback for Arrive to call.
 */
#include "game/startup/MachinePrefetch.h"

#include <utility>

#include "game/net/ServerAction.h"

void MachinePrefetch::Begin(int slotId, const Fetch& fetch) {
    Forget();
    _slotId = slotId;
    // Each callback keeps the number of its own load, so an answer to load 3 is dropped once
    // Forget has moved the counter to 4.
    const std::uint64_t generation = _generation;
    for (const char* action : {ServerAction::SLOT_DATA, ServerAction::LAST_SPIN_DATA}) {
        // The entry goes in before the fetch, so an answer delivered during the call finds it.
        _entries.push_back({action, std::nullopt, false, {}});
        fetch(action, [this, generation, name = std::string(action)](const Answer& answer) {
            Arrive(generation, name, answer);
        });
    }
}

void MachinePrefetch::Forget() {
    ++_generation;
    _slotId = -1;
    _entries.clear();
}

bool MachinePrefetch::Take(std::string_view action, int slotId, Callback callback) {
    Entry* entry = slotId == _slotId ? Find(action) : nullptr;
    if (!entry || entry->taker) return false;
    entry->taker = callback;
    if (!entry->arrived) return true;
    // Copied because the callback may start another load and clear the entries.
    const Answer held = entry->answer;
    callback(held);
    return true;
}

void MachinePrefetch::Arrive(std::uint64_t generation, const std::string& action, const Answer& answer) {
    if (generation != _generation) return;
    Entry* entry = Find(action);
    if (!entry) return;
    entry->answer = answer;
    entry->arrived = true;
    // A copy: the taker may begin another load, which clears the entries.
    if (const Callback taker = entry->taker) taker(answer);
}

MachinePrefetch::Entry* MachinePrefetch::Find(std::string_view action) {
    for (Entry& entry : _entries) {
        if (entry.action == action) return &entry;
    }
    return nullptr;
}
