/*
 * Runs the mask game from the first tap to the closing of the screen. A tap locks the board, takes
 * the next pick from _picks and starts Reveal, which turns the button over and sends its points
 * flying; a moretta or bauta then goes through FlyToLeft, and both paths meet in OnFinishTap,
 * which unlocks the board and starts End once the picks are over. SetupGame has to fill _picks
 * before a tap can do anything. The routines overlap in time and share the flying label, the tray
 * and the win count, so their wait lengths depend on one another.
 */
#include "game/slots/themes/carnival/CarnivalBonusGame.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/records/SpinResult.h"
#include "game/slots/bonus/BonusScreenKit.h"
#include "game/slots/themes/carnival/CarnivalBonusArt.h"

namespace {

// White with no opacity, not black: a fade between this and White changes only the alpha and never
// darkens the picture on the way.
const engine::Color CLEAR_WHITE = engine::Color::White().WithAlpha(0);

const char* MaskName(TypeMask mask) {
    switch (mask) {
        case TypeMask::WILD:
            return "WILD";
        case TypeMask::MORETTA:
            return "MORETTA";
        case TypeMask::BAUTA:
            return "BAUTA";
    }
    return "";
}

// Tweens the width and writes it to both sides, so the object stays square and to.y is not read.
// The Ref in the lambdas turns the tween's reads and writes into no-ops if the object is destroyed
// before it ends.
void Resize(engine::GameObject& object, engine::Vec2 to, float seconds, float delay) {
    engine::Ref<engine::GameObject> target(object);
    engine::Tweens::FloatTo(
        object, [target] { return target ? target->transform.Size().x : 0.0f; },
        [target](float side) {
            if (target) target->transform.SetSize({side, side});
        },
        to.x, seconds)
        .SetDelay(delay);
}

}  // namespace

void CarnivalBonusGame::Awake() {
    // Read before HideEffects, because ParkPlusOne writes _plusOneHome back into the position; in
    // the other order the label would lose the place the layout gave it.
    if (plusOne) _plusOneHome = plusOne->transform.localPosition;
    HideEffects();
    if (!buttonsContainer) return;
    engine::Ref<CarnivalBonusGame> self(*this);
    for (std::size_t i = 0; i < buttonsContainer->ChildCount(); ++i) {
        engine::GameObject& child = buttonsContainer->Child(i);
        auto* button = child.GetComponent<engine::Button>();
        if (!button) continue;
        engine::Ref<engine::GameObject> pressed(child);
        // The handler outlives this loop, so it holds Refs and checks both the game and the button
        // when the click comes.
        button->onClick.Subscribe([self, pressed] {
            if (self && pressed) self->Tap(*pressed);
        });
    }
}

// Close reverses the two SetActive calls made here, but not HideSlots.
void CarnivalBonusGame::Open() {
    if (host) host->HideSlots();
    if (uiBonusGame) uiBonusGame->SetActive(true);
    Owner().SetActive(true);
}

void CarnivalBonusGame::Close() {
    if (uiBonusGame) uiBonusGame->SetActive(false);
    Owner().SetActive(false);
}

// Starts a game from the server's answer. The picks are made first, since ShowTaps reads its count
// from them, and the board is cleared before it is unlocked.
void CarnivalBonusGame::SetupGame() {
    const SpinResult* result = BonusScreenKit::Result();
    if (!result) engine::Log::Error("The mask game has no spin result: it ends at once");
    if (result && (!result->bonusCards || !result->bonusCardsCost))
        engine::Log::Error("The mask game's answer has no bonusCards or bonusCardsCost");
    // Missing parts of the answer become empty lists and a bet of 0, so _picks exists in every
    // case and Over below decides whether the game can start.
    _picks.emplace(result && result->bonusCards ? result->bonusCards->array : std::vector<int>{},
                   result && result->bonusCardsCost ? result->bonusCardsCost->array : std::vector<int>{},
                   result ? result->bonusSequence : std::vector<int>{}, PlayedBet(result, result ? result->bet : 0));
    ResetBoard();
    _winValue = 0;
    if (textWin) textWin->text.clear();
    ShowTaps();
    if (uiBonusGame) uiBonusGame->SetActive(true);
    _ending = false;
    _interactableGame = true;
    // Picks that cannot be played are noticed before the first tap. The game still leaves through
    // End, so the screen closes and Finish is called as after a played game.
    if (_picks->Over()) {
        engine::Log::Error("The mask game cannot start: " + _picks->Damage() + "; it ends with the server's bonusWin");
        StartRoutine(End());
    }
}

std::shared_ptr<engine::Sprite> CarnivalBonusGame::GetButtonMaskByID(int id) {
    const std::optional<TypeMask> mask = MaskOf(id);
    if (!mask) {
        engine::Log::Error("Wrong id mask!");
        return nullptr;
    }
    return CarnivalBonusArt::Face(*mask);
}

// Takes one pick for the pressed button. The lock stays on from here until OnFinishTap, so two
// reveals never run together; the button itself stays disabled until ResetBoard.
void CarnivalBonusGame::Tap(engine::GameObject& button) {
    if (!_interactableGame || !_picks) return;
    if (_picks->Taps() <= 0) {
        _picks->Tap();  // only logs that no tap is left
        return;
    }
    // The last wild may still be playing, because its reveal unlocks the board without waiting for
    // the animation.
    StopWildAnimation();
    const std::optional<MaskPicks::Pick> pick = _picks->Tap();
    if (!pick) {
        // End waits before it closes the screen; _ending keeps a further tap from starting a
        // second one meanwhile.
        if (_picks->Over() && !_ending) StartRoutine(End());
        return;
    }
    if (auto* pressed = button.GetComponent<engine::Button>()) pressed->interactable = false;
    _interactableGame = false;
    ShowTaps();
    // Reveal takes the pick by value, because the local one here is gone before the routine's
    // waits are over.
    StartRoutine(Reveal(engine::Ref<engine::GameObject>(button), *pick));
}

// Half a second to fade the back out, half a second to fade the face in and one second of pause:
// the points set off two seconds after the tap.
engine::Routine CarnivalBonusGame::Reveal(engine::Ref<engine::GameObject> button, MaskPicks::Pick pick) {
    engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (image) BonusScreenKit::Fade(*image, CLEAR_WHITE, FADE_SECONDS);
    co_await engine::WaitForSeconds(FADE_SECONDS);
    if (!button) co_return;
    // Fetched again, since the plain pointer from before the wait may no longer be valid.
    image = button->GetComponent<engine::Image>();
    if (image) {
        // An unknown id gives no face: the button fades in again with its back, and the points are
        // still shown and counted.
        if (auto face = GetButtonMaskByID(pick.mask)) image->sprite = face;
        BonusScreenKit::Fade(*image, engine::Color::White(), FADE_SECONDS);
    }
    button->transform.SetSize(OPEN_BUTTON_SIZE);
    ShowPoints(*button, pick.points);
    co_await engine::WaitForSeconds(FADE_SECONDS);
    if (buttonsContainer) {
        if (auto* animator = buttonsContainer->GetComponent<engine::Animator>()) animator->SetTrigger("Play");
    }
    co_await engine::WaitForSeconds(REVEAL_PAUSE_SECONDS);
    if (!button) co_return;
    const engine::Vec2 at = BonusScreenKit::WorldCentre(*button);
    StartRoutine(FlyingPoints(at, pick.points));
    const std::optional<TypeMask> mask = MaskOf(pick.mask);
    // An empty optional equals none of the masks, so an unknown id passes both tests and ends the
    // tap as a mask without a pair.
    if (mask == TypeMask::MORETTA || mask == TypeMask::BAUTA) {
        StartRoutine(FlyToLeft(engine::Ref<engine::GameObject>(CreateGlowImage(*mask, at)), *mask));
        // The board stays locked here; FlyToLeft calls OnFinishTap when the mask has landed.
        co_return;
    }
    if (mask == TypeMask::WILD && button->ChildCount() > 0) {
        _wildAnimGO = engine::Ref<engine::GameObject>(button->Child(0));
        _wildAnimation = StartRoutine(WildAnimation(_wildAnimGO));
    }
    OnFinishTap(false);
}

// Relies on the button's child order: the wild's animation first, the holder of the label second.
// With fewer than two children nothing is shown.
void CarnivalBonusGame::ShowPoints(engine::GameObject& button, std::int64_t points) {
    if (button.ChildCount() < 2) return;
    auto* label = button.Child(1).GetComponentInChildren<engine::Text>(true);
    if (!label) return;
    // Remembered so that ResetBoard can hide exactly the labels that were opened.
    _staticMaskPoints.emplace_back(*label);
    label->Owner().SetActive(true);
    label->text = std::to_string(points);
    label->color = POINTS_COLOR.WithAlpha(0);
    BonusScreenKit::Fade(*label, POINTS_COLOR, FADE_SECONDS);
}

// Waits half a second, flies for half a second, then adds the points. The one label is enough for
// all picks: this takes one second, and the next reveal needs two before it flies its own.
engine::Routine CarnivalBonusGame::FlyingPoints(engine::Vec2 from, std::int64_t points) {
    if (!tempTextWin || !textWin) co_return;
    tempTextWin->text = Tarvo_Utility::FormatStringNumberWithSpace(points);
    tempTextWin->Owner().transform.SetWorldPosition(from);
    co_await engine::WaitForSeconds(FADE_SECONDS);
    if (!tempTextWin || !textWin) co_return;
    tempTextWin->Owner().SetActive(true);
    engine::Tweens::MoveWorld(tempTextWin->Owner(), BonusScreenKit::WorldCentre(textWin->Owner()), FADE_SECONDS);
    co_await engine::WaitForSeconds(FADE_SECONDS);
    if (!tempTextWin || !textWin) co_return;
    tempTextWin->Owner().SetActive(false);
    // The count starts from the full former total, even if the last count-up had not reached it:
    // with 1200 won and 300 landing it runs from 1200 to 1500. The old routine is stopped first,
    // or both would write to textWin.
    const std::int64_t old = _winValue;
    _winValue += points;
    if (_picks) _picks->AddPoints(points);
    StopRoutine(_winValueAnimation);
    _winValueAnimation = StartRoutine(BonusScreenKit::CountUp(textWin, old, _winValue, 1));
    BonusScreenKit::Shake(textWin->Owner());
}

// Makes the copy of the mask that flies to the tray, at the opened button's size and place. It
// belongs to the tray afterwards, and FlyToLeft or ResetBoard destroys it.
engine::GameObject& CarnivalBonusGame::CreateGlowImage(TypeMask mask, engine::Vec2 world) {
    engine::GameObject& parent = bottomContainer ? *bottomContainer : Owner();
    engine::GameObject& glow = parent.CreateChild(std::string("glowMask_") + MaskName(mask));
    glow.transform.SetSize(OPEN_BUTTON_SIZE);
    glow.transform.localScale = {1, 1};
    glow.transform.SetWorldPosition(world);
    auto& image = glow.AddComponent<engine::Image>();
    image.sprite = CarnivalBonusArt::Glow(mask);
    image.color = CLEAR_WHITE;
    BonusScreenKit::Fade(image, engine::Color::White(), FADE_SECONDS);
    return glow;
}

// Shifts the tray by one place: the left mask moves right, the right one leaves and the new one
// takes the left. The new mask starts after 0.5 seconds and flies for one, which equals the two
// waits below, so it has arrived when Land is asked for a pair.
engine::Routine CarnivalBonusGame::FlyToLeft(engine::Ref<engine::GameObject> glow, TypeMask mask) {
    if (_leftMask && _leftMask->glow && rightPlace) {
        engine::Tweens::MoveWorld(*_leftMask->glow, rightPlace->transform.WorldPosition(), FLY_SECONDS);
        if (_rightMask && _rightMask->glow) {
            if (auto* image = _rightMask->glow->GetComponent<engine::Image>())
                BonusScreenKit::Fade(*image, CLEAR_WHITE, FADE_SECONDS, FADE_SECONDS);
        }
    }
    if (glow && leftPlace) {
        engine::Tweens::MoveWorld(*glow, leftPlace->transform.WorldPosition(), FLY_SECONDS).SetDelay(0.5f);
        Resize(*glow, TRAY_MASK_SIZE, 0.5f, 0.6f);
    }
    co_await engine::WaitForSeconds(FLY_SECONDS);
    if (_rightMask && _rightMask->glow) engine::GameObject::Destroy(*_rightMask->glow);
    // The old right mask must be destroyed before this, as its Ref is overwritten here. With an
    // empty left place the right becomes empty too.
    _rightMask = _leftMask;
    _leftMask.reset();
    co_await engine::WaitForSeconds(0.5);
    _leftMask = TrayMask{glow, mask};
    const bool pairWon = _picks && _picks->Land(mask);
    // Comes before OnFinishTap, which copies the stone's new mirroring to its glow.
    if (_picks) UpdateDecor(_picks->Tray());
    OnFinishTap(pairWon);
}

void CarnivalBonusGame::UpdateDecor(const BottomPanel& tray) {
    if (colorStone) colorStone->Owner().transform.localScale = {tray.StoneMirrored() ? -1.0f : 1.0f, 1};
    if (background) background->sprite = CarnivalBonusArt::TrayBack(tray.Background(), tray.BackgroundMirrored());
}

// Ends each tap. The pair's reward is shown without holding the board, so the next tap may come
// while the trails still fly.
void CarnivalBonusGame::OnFinishTap(bool pairWon) {
    if (pairWon) {
        if (glowColorStone && colorStone) {
            glowColorStone->Owner().transform.localScale = colorStone->Owner().transform.localScale;
            glowColorStone->color = CLEAR_WHITE;
            glowColorStone->Owner().SetActive(true);
            BonusScreenKit::Fade(*glowColorStone, engine::Color::White(), 1);
            BonusScreenKit::Fade(*glowColorStone, CLEAR_WHITE, 1, 2);
        }
        ShowTaps();
        if (textTapsCounter) BonusScreenKit::Shake(textTapsCounter->Owner());
        StartRoutine(PairReward());
    }
    // Asked after Land has counted the pair, so a pair made with the last tap can keep the game
    // going.
    if (_picks && _picks->Over()) {
        if (_picks->Taps() > 0) engine::Log::Error("The mask game ends early: " + _picks->Damage());
        if (!_ending) StartRoutine(End());
    }
    _interactableGame = true;
}

// Sends a trail from each tray place to the tap counter in one second, then bursts the sparkle
// there and drops the "+1". The drop takes 0.7 seconds of the last wait, which leaves the label in
// place for 0.3 before it is parked.
engine::Routine CarnivalBonusGame::PairReward() {
    if (!tapsPoint) co_return;
    const engine::Vec2 target = tapsPoint->transform.WorldPosition();
    const std::pair<engine::Ref<engine::ParticleEmitter>, engine::Ref<engine::GameObject>> trails[] = {
        {leftTrace, leftPlace}, {rightTrace, rightPlace}};
    for (const auto& [trace, from] : trails) {
        if (!trace || !from) continue;
        trace->Owner().transform.SetWorldPosition(from->transform.WorldPosition());
        trace->Play();
        engine::Tweens::MoveWorld(trace->Owner(), target, 1);
    }
    co_await engine::WaitForSeconds(1);
    for (const auto& trail : trails) {
        if (trail.first) trail.first->Stop();
    }
    if (tinySparkle) tinySparkle->Burst(40);
    if (!plusOne) co_return;
    plusOne->SetActive(true);
    engine::Tweens::MoveY(*plusOne, _plusOneHome.y + 500, 0.7f).SetEase(engine::EaseType::InQuint);
    co_await engine::WaitForSeconds(1);
    ParkPlusOne();
}

void CarnivalBonusGame::ParkPlusOne() {
    if (!plusOne) return;
    // A move still running would overwrite the home position set below.
    engine::Tweens::KillTweensOf(*plusOne);
    plusOne->SetActive(false);
    plusOne->transform.localPosition = _plusOneHome;
}

// Puts what flies over the board back where it waits, hidden: a game that
// closes while they fly leaves them so.
void CarnivalBonusGame::HideEffects() {
    ParkPlusOne();
    for (const auto& trace : {leftTrace, rightTrace}) {
        if (trace) trace->Stop(true);
    }
    if (glowColorStone) glowColorStone->Owner().SetActive(false);
    if (tempTextWin) tempTextWin->Owner().SetActive(false);
}

engine::Routine CarnivalBonusGame::WildAnimation(engine::Ref<engine::GameObject> wild) {
    if (!wild) co_return;
    wild->SetActive(true);
    if (auto* animator = wild->GetComponent<engine::Animator>()) {
        animator->SetBool("Looping", true);
        animator->SetTrigger("Anim");
    }
    co_await engine::WaitForSeconds(WILD_SECONDS);
    StopWildAnimation();
}

// Serves the animation's own end, the next tap and the reset of the board. Clearing _wildAnimGO
// makes a repeated call harmless.
void CarnivalBonusGame::StopWildAnimation() {
    StopRoutine(_wildAnimation);
    if (!_wildAnimGO) return;
    if (auto* animator = _wildAnimGO->GetComponent<engine::Animator>()) {
        animator->SetBool("Looping", false);
        animator->SetTrigger("Stop");
    }
    _wildAnimGO->SetActive(false);
    _wildAnimGO = {};
}

void CarnivalBonusGame::ShowTaps() {
    if (textTapsCounter && _picks) textTapsCounter->text = std::to_string(_picks->Taps());
}

// The wait also covers the points of a last wild, which need one second to land after OnFinishTap.
// Finish comes last, when the board is ready for another game.
engine::Routine CarnivalBonusGame::End() {
    _ending = true;
    const SpinResult* result = BonusScreenKit::Result();
    engine::Log::Info("The mask game ends: " + std::to_string(_picks ? _picks->Total() : 0) +
                      " shown, the server's bonusWin " + std::to_string(result ? result->bonusWin : 0));
    co_await engine::WaitForSecondsRealtime(END_SECONDS);
    // Hidden first, so the player does not see the buttons turn back and the total vanish.
    Close();
    // A count still running would write into textWin after it is cleared.
    StopRoutine(_winValueAnimation);
    _winValue = 0;
    if (textWin) textWin->text.clear();
    // _picks still holds the finished game, so ShowTaps would give its count and not the starting
    // one.
    if (textTapsCounter) textTapsCounter->text = std::to_string(MaskPicks::START_TAPS);
    ResetBoard();
    _interactableGame = false;
    _ending = false;
    Finish();
}

// Brings the board back to its state before the first tap. Both SetupGame and End call it, so it
// has to work on a board that is already clean.
void CarnivalBonusGame::ResetBoard() {
    StopWildAnimation();
    HideEffects();
    for (std::optional<TrayMask>* place : {&_leftMask, &_rightMask}) {
        if (*place && (*place)->glow) engine::GameObject::Destroy(*(*place)->glow);
        place->reset();
    }
    UpdateDecor(BottomPanel{});
    if (buttonsContainer) {
        for (std::size_t i = 0; i < buttonsContainer->ChildCount(); ++i) {
            engine::GameObject& button = buttonsContainer->Child(i);
            button.transform.SetSize(BUTTON_SIZE);
            if (auto* image = button.GetComponent<engine::Image>()) {
                image->sprite = CarnivalBonusArt::ButtonBack();
                // A reveal cut off during its fade may have left the image transparent.
                image->color = engine::Color::White();
            }
            if (auto* pressed = button.GetComponent<engine::Button>()) pressed->interactable = true;
        }
    }
    for (const auto& label : _staticMaskPoints) {
        if (label) label->Owner().SetActive(false);
    }
    _staticMaskPoints.clear();
}
