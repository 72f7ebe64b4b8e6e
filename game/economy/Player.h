#pragma once

#include <functional>
#include <optional>

#include "game/economy/PlayerModel.h"
#include "game/foundation/MonoSinglton.h"

// The player, created on first use and kept for the run; all of its logic
// is PlayerModel's.
//
//   Player::Instance()->Model().SetPlayerData(*record);
class Player : public MonoSinglton<Player> {
public:
    // Called for each level a spin reached (the analytics' level-up event).
    using LevelUpReporter = std::function<void(int level)>;

    PlayerModel& Model() { return _model; }
    // After a spin has finished: checks the latest spin result for a level-up.
    void CheckLevelUp();
    static void SetLevelUpReporter(LevelUpReporter reporter) { _levelUpReporter = std::move(reporter); }
    // The social login every player made from now on starts (none: no social login).
    static void SetSocialLogin(ISocialLogin* socialLogin) { _socialLogin = socialLogin; }

protected:
    void Awake() override { _model.SetSocialLogin(_socialLogin); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReportLevelUps() const;

    static inline LevelUpReporter _levelUpReporter;
    static inline ISocialLogin* _socialLogin = nullptr;
    PlayerModel _model;
    std::optional<engine::Event<>::Id> _levelUpSubscription;
};
