/*
 * Holds calls back until Open, which empties the queue first, so HasWaiting is already false while
 * they run.
 */
#include "game/net/PendingCalls.h"

void PendingCalls::Run(std::function<void()> call) {
    if (_open) {
        call();
        return;
    }
    _waiting.push_back(std::move(call));
}

void PendingCalls::Open() {
    _open = true;
    std::vector<std::function<void()>> waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& call : waiting) call();
}
