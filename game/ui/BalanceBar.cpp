/*
 * Writes the player's two balances into their texts on enabling and on each OnUpdateUI event,
 * holding the subscription only while enabled.
 */
#include "game/ui/BalanceBar.h"

#include "game/economy/Player.h"
#include "game/foundation/GameEvents.h"
#include "game/foundation/Tarvo_Utility.h"

void BalanceBar::OnEnable() {
    _updateSubscription = GameEvents::OnUpdateUI.Subscribe([this] { Redraw(); });
    // Updates raised while the bar was disabled never reached it, so the texts are caught up here.
    Redraw();
}

void BalanceBar::OnDisable() {
    if (_updateSubscription) GameEvents::OnUpdateUI.Unsubscribe(*_updateSubscription);
    _updateSubscription.reset();
}

void BalanceBar::Redraw() {
    const PlayerModel& player = Player::Instance()->Model();
    if (coinsText) coinsText->text = Tarvo_Utility::FormatStringNumberWithSpace(player.Balance());
    if (gemsText) gemsText->text = Tarvo_Utility::FormatStringNumberWithSpace(player.CristalBalance());
}
