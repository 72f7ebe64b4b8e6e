/*
 * Settles the bet a bonus game counts with and runs its ending, from closing the screen to raising
 * OnClose.
 */
#include "game/slots/core/BonusGame.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "game/net/records/SpinResult.h"

int BonusGame::PlayedBet(const SpinResult* result, int shownBet) {
    if (result && result->appliedBet > 0) return result->appliedBet;
    engine::Log::Warning("Bonus game: the result carries no applied bet; amounts shown at the bet " +
                         std::to_string(shownBet));
    return shownBet;
}

void BonusGame::Finish(std::function<void()> onClosed) {
    Close();
    // The popup may end after the game object is gone; the callback then finds the reference empty
    // and does nothing.
    engine::Ref<BonusGame> self(*this);
    const auto closed = [self, onClosed = std::move(onClosed)] {
        if (!self) return;
        self->IsActive = false;
        if (onClosed) onClosed();
        self->OnClose.Invoke();
    };
    if (!host) {
        engine::Log::Error("Bonus game: no machine to return to");
        // Without a host the ending still runs, so listeners of OnClose are not left waiting.
        closed();
        return;
    }
    host->OpenSlots();
    host->ShowBonusWinPopup(closed);
}
