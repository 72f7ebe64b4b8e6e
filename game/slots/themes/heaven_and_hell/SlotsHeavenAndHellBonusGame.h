#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/slots/core/BonusGame.h"
#include "game/slots/themes/heaven_and_hell/BonusReelSector.h"
#include "game/slots/themes/heaven_and_hell/WheelSpins.h"

// Heaven and Hell's wheel game: the player pushes the pendulum left or
// right, the pendulums swing back and the neutral wheel flips over to the
// angel or the demon wheel the server chose. Each spin then stops at the
// server's sector and adds its prize to the total; between spins the sectors
// show the next spin's prizes and marks. The win credited is the server's
// bonusWin.
class SlotsHeavenAndHellBonusGame : public BonusGame {
public:
    static constexpr float PUSH_DEGREES = 30;
    static constexpr float SWING_DELAY_SECONDS = 0.5f;
    static constexpr float SWING_SECONDS = 1;
    static constexpr float FLIP_PARTICLES_SECONDS = 0.4f;
    static constexpr float FLIP_HALF_SECONDS = 0.5f;
    static constexpr float SPIN_SECONDS = 4;
    static constexpr float COUNT_SECONDS = 1;
    static constexpr float NEXT_SPIN_SECONDS = 2.9f;
    static constexpr float END_SECONDS = 1.5f;

    engine::Ref<engine::GameObject> uiBonusGame;
    engine::Ref<engine::GameObject> blueTopBack;
    engine::Ref<engine::GameObject> redTopBack;
    engine::Ref<engine::GameObject> angelArrow;
    engine::Ref<engine::GameObject> demonArrow;
    engine::Ref<engine::GameObject> topTextContainer;
    engine::Ref<engine::Text> totalValueText;
    engine::Ref<engine::GameObject> defaultPendulum;
    engine::Ref<engine::Button> leftDefaultPendulumButton;
    engine::Ref<engine::Button> rightDefaultPendulumButton;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::GameObject> angelPendulum;
    engine::Ref<engine::GameObject> demonPendulum;
    // A wheel's children are its sectors, sector i reached by turning it 30 x i degrees.
    engine::Ref<engine::GameObject> angelReel;
    engine::Ref<engine::GameObject> demonReel;
    engine::Ref<engine::GameObject> defaultReel;
    engine::Ref<engine::ParticleEmitter> flipParticles;
    engine::Ref<engine::ParticleEmitter> prizeChangeParticles;

    void Awake() override;
    void SetupGame() override;
    void Open() override;
    void Close() override;

    void Push(bool isLeftButton);
    void Spin();

    const WheelSpins* Spins() const { return _spins ? &*_spins : nullptr; }
    bool PushEnabled() const { return _isPushEnable; }
    bool SpinEnabled() const { return _isSpinEnable; }
    const engine::GameObject* CurrentReel() const { return _currentReel.Get(); }

private:
    engine::Routine Swing(bool isLeftButton);
    engine::Routine ChangeReel();
    engine::Routine SpinWheel();
    engine::Routine NextSpin(int winningSector);
    engine::Routine End();
    void UpdateUI();
    void UpdateDataOnReel();
    void ReadSectors(engine::GameObject& reel);
    void AcceptPush(bool accept);
    void AcceptSpin(bool accept);
    bool EndWhenDamaged();

    std::optional<WheelSpins> _spins;
    std::vector<BonusReelSector> _targetReelSectors;
    engine::Ref<engine::GameObject> _targetReel;
    engine::Ref<engine::GameObject> _currentReel;
    bool _isPushEnable = false;
    bool _isSpinEnable = false;
    bool _ending = false;
    engine::RoutineHandle _winValueAnimation;
};
