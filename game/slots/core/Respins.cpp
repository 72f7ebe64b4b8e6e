/*
 * Walks the feature list for each command, skipping empty refs. ShowRespins reports even when no
 * inactive feature is left to show, while hiding and stepping touch active features alone.
 */
#include "game/slots/core/Respins.h"

#include "engine/log/Log.h"

void Respins::ShowRespins() {
    if (report) report();
    for (const auto& respin : respins) {
        if (!respin || respin->active) continue;
        engine::Log::Info("RESPIN SHOWING");
        ++activeRespinsCount;
        respin->Show();
        return;
    }
}

void Respins::HideRespins() {
    // Without features the count keeps its value.
    if (respins.empty()) return;
    activeRespinsCount = 0;
    for (const auto& respin : respins) {
        if (respin && respin->active) respin->Hide();
    }
}

void Respins::MoveRespins() {
    for (const auto& respin : respins) {
        if (respin && respin->active) respin->MoveStep();
    }
}
