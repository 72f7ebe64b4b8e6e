/*
 * Replaces the player's record as a whole, then lets the social login and the interface react to
 * it. Level-ups come from the difference to levelBeforeSpin, which must be set before CheckLevelUp
 * runs. The avatar is decoded from local storage on demand.
 */
#include "game/economy/PlayerModel.h"

#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "game/foundation/GameEvents.h"

void PlayerModel::SetPlayerData(BaseResponsePlayer data) {
    _data = std::move(data);
    _hasData = true;
    CheckSocialLogin();
    GameEvents::UpdateUI();
}

void PlayerModel::CheckSocialLogin() {
    // Once the login reports itself initialised, later records leave it alone.
    if (!_socialLogin || _socialLogin->IsInitialised()) return;
    if (_data.fbUserId.empty())
        _socialLogin->Initialise(std::nullopt);
    else
        _socialLogin->Initialise(_data.fbToken);
}

bool PlayerModel::Accepts(std::int64_t balance) {
    if (balance >= 0) return true;
    engine::Log::Error("Balnce can not be less zero");
    return false;
}

void PlayerModel::SetBalance(std::int64_t value) {
    if (Accepts(value)) _data.balance = value;
}

void PlayerModel::SetCristalBalance(std::int64_t value) {
    if (Accepts(value)) _data.cristalBalance = value;
}

void PlayerModel::CheckLevelUp(int playerLevelAfterSpin) {
    // From level 4 to level 6 this gives 2: the event is raised once and GainedLevels returns 5
    // and 6.
    newLevelsCount = playerLevelAfterSpin - levelBeforeSpin;
    if (newLevelsCount > 0) LevelUpEvent.Invoke();
}

std::vector<int> PlayerModel::GainedLevels() const {
    std::vector<int> levels;
    for (int gained = 1; gained <= newLevelsCount; ++gained) levels.push_back(levelBeforeSpin + gained);
    return levels;
}

std::shared_ptr<const engine::Sprite> PlayerModel::Avatar() {
    if (_ava) return _ava;
    const std::optional<std::string>& saved = _localPlayerStorage.LocalImage;
    if (!saved || saved->empty()) return nullptr;
    std::string error;
    std::shared_ptr<engine::Sprite> picture = engine::ImageCodec::Decode(*saved, error);
    if (!picture) {
        engine::Log::Error("The saved avatar cannot be read: " + error);
        // _ava stays null here, so the next call decodes and logs again.
        return nullptr;
    }
    _ava = std::move(picture);
    return _ava;
}

void PlayerModel::SetAvatar(std::shared_ptr<const engine::Sprite> avatar) {
    _ava = std::move(avatar);
    AvatarChanged.Invoke();
}

void PlayerModel::ClearLocalAvatar() {
    // Emptied before the event, or a listener calling Avatar() would decode the old picture again.
    _localPlayerStorage = {};
    SetAvatar(nullptr);
}
