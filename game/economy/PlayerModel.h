#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/render/Sprite.h"
#include "game/economy/ISocialLogin.h"
#include "game/economy/LocalPlayerStorage.h"
#include "game/net/records/BaseResponsePlayer.h"
#include "game/net/records/FB_UserData.h"
#include "game/net/records/Friend.h"
#include "game/net/records/PriceType.h"

// The client's view of the player: the latest record from the server, the
// current bet, the avatar, the social friends and level-up detection. It makes no money rules of its own:
// it refuses negative balances and tells the interface to redraw.
class PlayerModel {
public:
    // Stores the record, starts the social login for it once, and raises GameEvents::OnUpdateUI.
    void SetPlayerData(BaseResponsePlayer data);
    bool HasData() const { return _hasData; }
    const BaseResponsePlayer& Data() const { return _data; }
    void SetSocialLogin(ISocialLogin* socialLogin) { _socialLogin = socialLogin; }

    std::int64_t Balance() const { return _data.balance; }
    // A negative value is refused and the stored one stays; the caller raises the redraw.
    void SetBalance(std::int64_t value);
    std::int64_t CristalBalance() const { return _data.cristalBalance; }
    void SetCristalBalance(std::int64_t value);
    const std::string& Name() const { return _data.name; }
    void SetName(std::string name) { _data.name = std::move(name); }
    const std::string& Email() const { return _data.email; }
    void SetEmail(std::string email) { _data.email = std::move(email); }
    bool IsVip() const { return _data.vip; }
    int Level() const { return _data.level; }
    void SetLevel(int level) { _data.level = level; }
    std::int64_t Expirience() const { return _data.experience; }
    void SetExpirience(std::int64_t experience) { _data.experience = experience; }
    const std::string& TimeReward() const { return _data.nextTimedReward; }
    const std::optional<std::string>& FirstPurchase() const { return _data.firstPurchase; }
    std::optional<int> UnFinishedBonusSlotId() const { return _data.unFinishedBonusSlotId; }
    FB_UserData FB_Data() const { return {_data.fbUserId, _data.fbToken}; }
    // None when the record names no price list of the four.
    std::optional<PriceType> RealPriceType() const { return PriceTypes::Parse(_data.realPriceType); }
    std::optional<PriceType> HardPriceType() const { return PriceTypes::Parse(_data.hardPriceType); }

    int Bet() const { return _bet; }
    void SetBet(int bet) { _bet = bet; }
    LocalPlayerStorage& LocalStorage() { return _localPlayerStorage; }

    // The picture held, else the one saved in LocalStorage() (decoded once and
    // kept), else null: the screens then show their default picture.
    std::shared_ptr<const engine::Sprite> Avatar();
    // Holds the picture and raises AvatarChanged.
    void SetAvatar(std::shared_ptr<const engine::Sprite> avatar);
    // Forgets the picture saved on this device and the one held (a brand-new
    // player starts without the last account's picture), raising AvatarChanged.
    void ClearLocalAvatar();
    // Raised by SetAvatar; the lobby redraws its avatar on it.
    engine::Event<> AvatarChanged;
    // The social friends in the order the network gave them; empty until a
    // social login fills it.
    std::vector<Friend>& Friends() { return _friends; }

    // The level when the current spin started; set by the slot controller.
    int levelBeforeSpin = 0;
    // Levels gained by the last finished spin (0 or negative for none).
    int newLevelsCount = 0;
    // Raised once after a spin that raised the level, however many levels.
    engine::Event<> LevelUpEvent;

    // After a spin: compares its level with levelBeforeSpin.
    void CheckLevelUp(int playerLevelAfterSpin);
    // The levels the last spin reached, in ascending order.
    std::vector<int> GainedLevels() const;

private:
    void CheckSocialLogin();
    static bool Accepts(std::int64_t balance);

    BaseResponsePlayer _data;
    bool _hasData = false;
    int _bet = 0;
    LocalPlayerStorage _localPlayerStorage;
    std::shared_ptr<const engine::Sprite> _ava;
    std::vector<Friend> _friends;
    ISocialLogin* _socialLogin = nullptr;
};
