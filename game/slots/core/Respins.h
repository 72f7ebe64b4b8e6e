#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/slots/core/RespinLogic.h"

// Drives a machine's respin features: shows one inactive feature per
// announcement, steps every active one per respin, hides all for a bonus game.
class Respins {
public:
    Respins(std::vector<engine::Ref<RespinLogic>> respins, int max, int activeRespinsCount)
        : respins(std::move(respins)), max(max), activeRespinsCount(activeRespinsCount) {}

    std::vector<engine::Ref<RespinLogic>> respins;
    int max = 0;
    int activeRespinsCount = 0;
    // Reports the announcement (the respin analytics event).
    std::function<void()> report;

    void ShowRespins();
    void HideRespins();
    void MoveRespins();
};
