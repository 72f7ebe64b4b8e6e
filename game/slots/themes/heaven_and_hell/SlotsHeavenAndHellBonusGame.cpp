/*
 * Plays the wheel game from the push of a pendulum to the final prize. SetupGame reads the spin
 * result and readies the wheel of the winning side; Push, Swing and ChangeReel then reveal it, and
 * Spin, SpinWheel and NextSpin take turns until the last spin leads to End. Each stage starts the
 * next as a routine, and the push and spin flags open the buttons just while their stage waits for
 * the player. _spins holds the prizes and the progress, and _currentReel moves from the neutral
 * wheel to the side's wheel at the flip.
 */
#include "game/slots/themes/heaven_and_hell/SlotsHeavenAndHellBonusGame.h"

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/net/records/SpinResult.h"
#include "game/slots/bonus/BonusScreenKit.h"

namespace {

// This and the two helpers below pass over an empty Ref, so the scene may leave out a part.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Turn(const engine::Ref<engine::GameObject>& object, float degrees) {
    if (object) object->transform.localRotation = degrees;
}

void Burst(const engine::Ref<engine::ParticleEmitter>& particles) {
    if (particles) particles->Burst(60);
}

}  // namespace

void SlotsHeavenAndHellBonusGame::Awake() {
    // The handlers hold a Ref and test it on each click, so a click after the game is destroyed
    // does nothing.
    engine::Ref<SlotsHeavenAndHellBonusGame> self(*this);
    if (leftDefaultPendulumButton)
        leftDefaultPendulumButton->onClick.Subscribe([self] {
            if (self) self->Push(true);
        });
    if (rightDefaultPendulumButton)
        rightDefaultPendulumButton->onClick.Subscribe([self] {
            if (self) self->Push(false);
        });
    if (spinButton)
        spinButton->onClick.Subscribe([self] {
            if (self) self->Spin();
        });
}

void SlotsHeavenAndHellBonusGame::Open() {
    if (host) host->HideSlots();
    Show(uiBonusGame, true);
    Owner().SetActive(true);
}

void SlotsHeavenAndHellBonusGame::Close() {
    // Stopped before the text is cleared, or a count still running would write a number back into
    // it.
    StopRoutine(_winValueAnimation);
    Turn(_currentReel, 0);
    if (totalValueText) totalValueText->text.clear();
    Show(uiBonusGame, false);
    Owner().SetActive(false);
}

void SlotsHeavenAndHellBonusGame::SetupGame() {
    _currentReel = defaultReel;
    _ending = false;
    Show(uiBonusGame, true);
    // Opens the push buttons, so it must run before EndWhenDamaged, which may have to shut them
    // again.
    UpdateUI();
    const SpinResult* result = BonusScreenKit::Result();
    if (!result) engine::Log::Error("The wheel game has no spin result: it ends at once");
    const int bonusType = result ? result->bonusType : 0;
    // Type 0 means the angel and any other the demon; a missing result counts as 0.
    _targetReel = bonusType != 0 ? demonReel : angelReel;
    // The game can be set up more than once, and ReadSectors adds to the list.
    _targetReelSectors.clear();
    // Comes before _spins is built, which is given the number of sectors found.
    if (_targetReel) ReadSectors(*_targetReel);
    // Replaces the state of an earlier game. Without a result the lists are empty.
    _spins.emplace(bonusType, result ? result->sectorsCosts : std::vector<std::vector<int>>{},
                   result ? result->sectorsMarks : std::vector<std::vector<int>>{},
                   result ? result->bonusSequence : std::vector<int>{}, PlayedBet(result, result ? result->bet : 0),
                   static_cast<int>(_targetReelSectors.size()));
    // Writes the first prizes while the side's wheel is still hidden. _currentReel is the neutral
    // wheel here, so no particles fly.
    UpdateDataOnReel();
    EndWhenDamaged();
}

// A sector's number is its place among the wheel's children. The prizes and marks are looked up by
// it, so changing the order of the children moves the prizes.
void SlotsHeavenAndHellBonusGame::ReadSectors(engine::GameObject& reel) {
    for (std::size_t i = 0; i < reel.ChildCount(); ++i) {
        engine::GameObject& sector = reel.Child(i);
        BonusReelSector read;
        read.cost = sector.GetComponentInChildren<engine::Text>(true);
        // The sector's own picture is its slice of the wheel; the mark is the first one below it.
        for (std::size_t c = 0; c < sector.ChildCount() && !read.mark; ++c) {
            if (auto* mark = sector.Child(c).GetComponentInChildren<engine::Image>(true)) read.mark = mark->Owner();
        }
        read.index = static_cast<int>(i);
        _targetReelSectors.push_back(read);
    }
}

// Back to the start: the neutral wheel and pendulum in view, both sides' parts hidden.
void SlotsHeavenAndHellBonusGame::UpdateUI() {
    AcceptPush(true);
    AcceptSpin(false);
    Show(defaultReel, true);
    Show(defaultPendulum, true);
    for (const auto* hidden : {&angelReel, &demonReel, &angelPendulum, &demonPendulum, &blueTopBack, &redTopBack,
                               &angelArrow, &demonArrow, &topTextContainer})
        Show(*hidden, false);
    if (totalValueText) totalValueText->text.clear();
    // The flip of an earlier game left this wheel squeezed to no width.
    if (defaultReel) defaultReel->transform.localScale = {1, 1};
    for (const auto* turned : {&angelPendulum, &demonPendulum, &angelReel, &demonReel, &defaultReel}) Turn(*turned, 0);
}

// The flag and the buttons change together; Push tests the flag itself and so does not depend on
// the buttons being disabled.
void SlotsHeavenAndHellBonusGame::AcceptPush(bool accept) {
    _isPushEnable = accept;
    if (leftDefaultPendulumButton) leftDefaultPendulumButton->interactable = accept;
    if (rightDefaultPendulumButton) rightDefaultPendulumButton->interactable = accept;
}

void SlotsHeavenAndHellBonusGame::AcceptSpin(bool accept) {
    _isSpinEnable = accept;
    if (spinButton) spinButton->interactable = accept;
}

// Both buttons lead to the same outcome, which _spins already holds; the choice sets just the
// direction of the swing.
void SlotsHeavenAndHellBonusGame::Push(bool isLeftButton) {
    if (!_isPushEnable || !_spins) return;
    // Shut before the swing starts, so a second click cannot start another.
    AcceptPush(false);
    StartRoutine(Swing(isLeftButton));
}

engine::Routine SlotsHeavenAndHellBonusGame::Swing(bool isLeftButton) {
    const bool angel = _spins->IsAngel();
    const engine::Ref<engine::GameObject> side = angel ? angelPendulum : demonPendulum;
    const engine::Ref<engine::GameObject> other = angel ? demonPendulum : angelPendulum;
    const float angle = isLeftButton ? -PUSH_DEGREES : PUSH_DEGREES;
    // Both pendulums are turned while still hidden, so they are not seen hanging straight first. A
    // left push puts the side's one at -PUSH_DEGREES and the other at +PUSH_DEGREES.
    Turn(side, angle);
    Turn(other, -angle);
    Show(side, true);
    Show(other, true);
    Show(defaultPendulum, false);
    for (const auto& pendulum : {side, other}) {
        if (pendulum)
            engine::Tweens::Rotate(*pendulum, 0, SWING_SECONDS)
                .SetDelay(SWING_DELAY_SECONDS)
                .SetEase(engine::EaseType::InBack);
    }
    co_await engine::WaitForSeconds(SWING_DELAY_SECONDS + SWING_SECONDS);
    // Both now hang at 0, one over the other; hiding the other side's leaves the result.
    Show(other, false);
    StartRoutine(ChangeReel());
}

engine::Routine SlotsHeavenAndHellBonusGame::ChangeReel() {
    if (!_targetReel || !_currentReel) {
        engine::Log::Error("The wheel game has no wheel to flip to: it ends with the server's bonusWin");
        StartRoutine(End());
        co_return;
    }
    // Shown with no width, the new wheel stays unseen until the old one has closed.
    _targetReel->transform.localScale = {0, 1};
    _targetReel->SetActive(true);
    engine::Tweens::Scale(*_currentReel, engine::Vec2{0, 1}, FLIP_HALF_SECONDS);
    co_await engine::WaitForSeconds(FLIP_PARTICLES_SECONDS);
    Burst(flipParticles);
    // The rest of the first half, so FLIP_PARTICLES_SECONDS must not exceed FLIP_HALF_SECONDS. At
    // its end the old wheel has no width and the new one begins to open.
    co_await engine::WaitForSeconds(FLIP_HALF_SECONDS - FLIP_PARTICLES_SECONDS);
    if (_targetReel) engine::Tweens::Scale(*_targetReel, engine::Vec2{1, 1}, FLIP_HALF_SECONDS);
    co_await engine::WaitForSeconds(FLIP_HALF_SECONDS);
    const bool angel = _spins && _spins->IsAngel();
    Show(angel ? blueTopBack : redTopBack, true);
    Show(topTextContainer, true);
    Show(defaultReel, false);
    // From here the spins, the turn back to 0 and Close act on the side's wheel.
    _currentReel = _targetReel;
    Show(angel ? angelArrow : demonArrow, true);
    AcceptSpin(true);
}

void SlotsHeavenAndHellBonusGame::Spin() {
    if (!_isSpinEnable || !_spins || _spins->CounterSpin() >= _spins->SpinCount() || !_currentReel) return;
    AcceptSpin(false);
    StartRoutine(SpinWheel());
}

engine::Routine SlotsHeavenAndHellBonusGame::SpinWheel() {
    // Read before Advance moves on, because NextSpin marks the sector just won.
    const int target = _spins->TargetIndex();
    engine::Tweens::Rotate(*_currentReel, _spins->TargetAngle(), SPIN_SECONDS).SetEase(engine::EaseType::OutQuad);
    co_await engine::WaitForSeconds(SPIN_SECONDS);
    // Read before CompleteSpin adds the prize: a total of 300 and a prize of 200 count from 300 up
    // to 500.
    const std::int64_t from = _spins->Total();
    const std::int64_t prize = _spins->CompleteSpin();
    if (totalValueText) {
        // An earlier count may still be running, and two would write to the same text in turn.
        StopRoutine(_winValueAnimation);
        _winValueAnimation = StartRoutine(BonusScreenKit::CountUp(totalValueText, from, from + prize, COUNT_SECONDS));
        BonusScreenKit::Shake(totalValueText->Owner());
    }
    // Asked before Advance, while the spin just played is still the current one.
    if (_spins->IsLastSpin()) {
        StartRoutine(End());
        co_return;
    }
    _spins->Advance();
    StartRoutine(NextSpin(target));
}

engine::Routine SlotsHeavenAndHellBonusGame::NextSpin(int winningSector) {
    if (winningSector >= 0 && static_cast<std::size_t>(winningSector) < _targetReelSectors.size()) {
        if (const auto& mark = _targetReelSectors[static_cast<std::size_t>(winningSector)].mark) {
            // Two loops there and back: after 0.2 seconds the mark grows to twice its size in one
            // second and shrinks again in the next, 2.2 in all.
            engine::Tweens::Scale(*mark, 2, 1)
                .SetEase(engine::EaseType::OutQuart)
                .SetLoops(2, engine::LoopType::Yoyo)
                .SetDelay(0.2f);
        }
    }
    co_await engine::WaitForSecondsRealtime(NEXT_SPIN_SECONDS);
    UpdateDataOnReel();
    // Each spin starts from 0 degrees, with the new prizes already written.
    Turn(_currentReel, 0);
    if (!EndWhenDamaged()) AcceptSpin(true);
}

// True means the game is ending, and the caller must not open the buttons again.
bool SlotsHeavenAndHellBonusGame::EndWhenDamaged() {
    if (!_spins || _spins->CanSpin()) return false;
    engine::Log::Error("The wheel game cannot go on: " + _spins->Damage() + "; it ends with the server's bonusWin");
    AcceptPush(false);
    AcceptSpin(false);
    StartRoutine(End());
    return true;
}

void SlotsHeavenAndHellBonusGame::UpdateDataOnReel() {
    // Sparks mark a change of prizes on the side's wheel, not the first filling during setup.
    if (_currentReel && _currentReel != defaultReel) Burst(prizeChangeParticles);
    if (!_spins) return;
    for (const BonusReelSector& sector : _targetReelSectors) {
        if (sector.cost) sector.cost->text = _spins->SectorText(sector.index);
        if (sector.mark) sector.mark->SetActive(_spins->Marked(sector.index));
    }
}

engine::Routine SlotsHeavenAndHellBonusGame::End() {
    // Keeps a second call, made while the first still waits, from closing and finishing the game
    // twice.
    if (_ending) co_return;
    _ending = true;
    const SpinResult* result = BonusScreenKit::Result();
    // Logs the total shown beside the server's bonusWin, so a difference between them can be
    // found.
    engine::Log::Info("The wheel game ends: " + std::to_string(_spins ? _spins->Total() : 0) +
                      " shown, the server's bonusWin " + std::to_string(result ? result->bonusWin : 0));
    co_await engine::WaitForSecondsRealtime(END_SECONDS);
    // The screen is cleared and hidden before Finish reports the end.
    Close();
    _ending = false;
    Finish();
}
