/*
 * Hands the level from the latest spin result to the model and, while the component is enabled,
 * passes each gained level to the registered reporter.
 */
#include "game/economy/Player.h"

#include "game/net/ServerInfo.h"

void Player::CheckLevelUp() {
    const std::optional<SpinResult>& spin = ServerInfo::Instance()->spinData;
    if (!spin) {
        engine::Log::Error("Player.CheckLevelUp: no spin result");
        return;
    }
    _model.CheckLevelUp(spin->playerLevel);
}

void Player::OnEnable() {
    _levelUpSubscription = _model.LevelUpEvent.Subscribe([this] { ReportLevelUps(); });
}

void Player::OnDisable() {
    if (_levelUpSubscription) _model.LevelUpEvent.Unsubscribe(*_levelUpSubscription);
    // Clearing the id makes a repeated disable harmless.
    _levelUpSubscription.reset();
}

void Player::ReportLevelUps() const {
    if (!_levelUpReporter) return;
    for (int level : _model.GainedLevels()) _levelUpReporter(level);
}
