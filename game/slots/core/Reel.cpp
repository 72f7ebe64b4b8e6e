/*
 * Moves one reel through a spin with two routines that meet in _motion. SetupStartPositions must
 * run first, as it builds the icons and the motion; without it StartSpin does nothing. StartSpin
 * runs Motion, which steps both strips until the motion reports rest. StopSpinAtPosition runs
 * StopSequence beside it, which puts the result into the real strip and then allows the stop.
 * Motion then plays the closing bounce and raises OnRest.
 */
#include "game/slots/core/Reel.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/GameRandom.h"
#include "game/slots/core/ReelStrip.h"

namespace {
constexpr float UNIT = 100;  // holder units of one icon pitch
}

void Reel::Awake() {
    if (Owner().ChildCount() == 0) Owner().CreateChild("CardHandler");
    // An existing first child serves as the holder; its position now is the one each bounce starts
    // from and returns to.
    engine::GameObject& holder = Owner().Child(0);
    cardHandler = engine::Ref<engine::GameObject>(holder);
    _cardHolderDefaultPos = holder.transform.localPosition;
    _iconContainer = engine::Ref<engine::GameObject>(holder.CreateChild("IconContainer"));
    _fakeIconContainer = engine::Ref<engine::GameObject>(holder.CreateChild("FakeIconContainer"));
}

void Reel::OnDisable() {
    // A disabled reel reads as not spinning, and the next StartSpin finds no old handle to stop.
    _spin = false;
    _motionRoutine.reset();
}

// Height of an icon in pitches, negated by AddIcon: indices 0, 1 and 2 land at y -100, 0 and 100,
// while 7, 8 and 9 land at -400, -300 and -200, above the top row. An index past 9 gets 0, the
// place of index 1.
float Reel::SlotHeight(int index) {
    static constexpr float HEIGHTS[] = {1, 0, -1, -2, -3, -4, -5, 4, 3, 2};
    return index >= 0 && index < 10 ? HEIGHTS[index] : 0;
}

engine::GameObject& Reel::AddIcon(engine::GameObject& strip, int index, int id) {
    engine::GameObject& icon = strip.CreateChild(std::to_string(id));
    icon.transform.SetSize({UNIT, UNIT});
    icon.transform.localPosition = {0, -SlotHeight(index) * UNIT, 0};
    Redress(icon, id);
    // The order of this list is the icon index used by ViewIcon, UpdateIcons and ChangeIconTo.
    _imagesInGame.emplace_back(icon);
    return icon;
}

void Reel::Redress(engine::GameObject& icon, int id) {
    // The reset comes before the dress, so that whatever the dress sets on the icon or its
    // children stays.
    ResetLook(icon);
    for (std::size_t i = 0; i < icon.ChildCount(); ++i) ResetLook(icon.Child(i));
    if (dress) dress(icon, id);
}

void Reel::ResetLook(engine::GameObject& object) {
    // A tween still running would write over the values restored below.
    engine::Tweens::KillTweensOf(object);
    object.transform.localScale = {1, 1};
    if (auto* image = object.GetComponent<engine::Image>()) {
        image->fillAmount = 1;
        image->color = image->color.WithAlpha(1);
    }
}

void Reel::FadeIcon(engine::GameObject& icon, float alpha, float duration) {
    auto* image = icon.GetComponent<engine::Image>();
    if (!image) return;
    // An earlier fade would fight the new one over the same colour.
    engine::Tweens::KillTweensOf(icon);
    if (duration <= 0) {
        image->color = image->color.WithAlpha(alpha);
        return;
    }
    // The tween holds a reference that empties with the image, so a step after its destruction
    // changes nothing.
    engine::Ref<engine::Image> faded(*image);
    engine::Tweens::ColorTo(
        icon, [faded] { return faded ? faded->color : engine::Color::Clear(); },
        [faded](engine::Color color) {
            if (faded) faded->color = color;
        },
        image->color.WithAlpha(alpha), duration);
}

void Reel::HideCards(int from, int to, float duration) {
    // Rows below 0 are clamped here; rows past the last icon come back null from ViewIcon and are
    // skipped.
    for (int row = std::max(0, from); row <= to; ++row) {
        if (engine::GameObject* icon = ViewIcon(row)) FadeIcon(*icon, 0, duration);
    }
}

void Reel::ShowAllCards(float duration) {
    // Covers the fake strip too, not just the view.
    for (const auto& icon : _imagesInGame) {
        if (icon) FadeIcon(*icon, 1, duration);
    }
}

void Reel::SetupStartPositions(int maxViewIcons, int imagesCount) {
    _imagesCount = imagesCount;
    _motion.emplace(imagesCount, maxViewIcons);
    const int half = imagesCount / 2;
    const auto idAt = [this](int i) {
        // The strip repeats when it is shorter than the icon count: with 8 ids, icon 9 takes the
        // id at 1. An empty strip gives id 0.
        return virtualImages.empty() ? 0 : virtualImages[static_cast<std::size_t>(i) % virtualImages.size()];
    };
    // The real strip goes first, so the view's rows are the lowest indices; the fake strip
    // restarts its heights at 0 in its own container.
    for (int i = 0; i < half; ++i) AddIcon(*_iconContainer, i, idAt(i));
    for (int i = half; i < imagesCount; ++i) AddIcon(*_fakeIconContainer, i - half, idAt(i));
    PlaceStrips();
}

void Reel::PlaceStrips() {
    if (!_motion) return;
    _iconContainer->transform.localPosition = {0, -_motion->RealHeight() * UNIT, 0};
    _fakeIconContainer->transform.localPosition = {0, -_motion->FakeHeight() * UNIT, 0};
}

void Reel::UpdateIcons(int index, SlotType type) {
    // Free spins share the standard strip; only respins have their own.
    const std::vector<int>& pool = type == SlotType::Respin ? virtualImagesRespins : virtualImages;
    const std::size_t half = static_cast<std::size_t>(_imagesCount / 2);
    bool outside = false;
    const std::vector<int> ids = ReelStrip::Window(
        pool, index, half, [](std::size_t count) { return GameRandom::Index(count); }, &outside);
    if (outside && !pool.empty()) {
        engine::Log::Warning("Reel " + std::to_string(ReelIndex()) + ": offset " + std::to_string(index) +
                             " is outside its strip of " + std::to_string(pool.size()) + "; a random start instead");
    }
    // The window is asked for half the icons, which is the real strip; the fake strip keeps its
    // look.
    for (std::size_t k = 0; k < ids.size() && k < _imagesInGame.size(); ++k) {
        if (engine::GameObject* icon = _imagesInGame[k].Get()) Redress(*icon, ids[k]);
    }
    OnUpdateIcons.Invoke(ReelIndex());
}

void Reel::ChangeIconTo(int cardName, int iconIndex) {
    if (iconIndex < 0 || static_cast<std::size_t>(iconIndex) >= _imagesInGame.size()) return;
    if (engine::GameObject* icon = _imagesInGame[static_cast<std::size_t>(iconIndex)].Get()) Redress(*icon, cardName);
}

std::vector<int> Reel::ViewIds() const {
    std::vector<int> ids;
    for (int row = 0; row < _quantityViewIcons; ++row) {
        const engine::GameObject* icon = ViewIcon(row);
        // A missing icon counts as 0, so positions in the list still match the rows.
        ids.push_back(icon ? std::atoi(icon->Name().c_str()) : 0);
    }
    return ids;
}

engine::GameObject* Reel::ViewIcon(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= _imagesInGame.size()) return nullptr;
    return _imagesInGame[static_cast<std::size_t>(row)].Get();
}

void Reel::Bounce(float by) {
    engine::GameObject& holder = *cardHandler;
    // Two yoyo loops go out and back, taking 2 * 0.2 = 0.4 seconds, the time Motion waits after
    // each bounce.
    engine::Tweens::MoveY(holder, _cardHolderDefaultPos.y + by, BOUNCE_SECONDS).SetLoops(2, engine::LoopType::Yoyo);
}

void Reel::StartSpin() {
    if (!_motion || !cardHandler) return;
    if (_motionRoutine) StopRoutine(*_motionRoutine);
    // A bounce cut short would leave the holder off its place, so the tween goes first and the
    // position is restored after it.
    engine::Tweens::KillTweensOf(*cardHandler);
    cardHandler->transform.localPosition = _cardHolderDefaultPos;
    _spin = true;
    _motion->Start();
    _motionRoutine = StartRoutine(Motion());
}

engine::Routine Reel::Motion() {
    Bounce(-BOUNCE);
    co_await engine::WaitForSeconds(2 * BOUNCE_SECONDS);
    while (_motion->Moving()) {
        co_await engine::FixedStep();
        // The step is in icon pitches: a speed of 3000 over a UNIT of 100 is 30 pitches a second,
        // or 0.6 in a fixed step of 0.02 seconds.
        const bool rested = _motion->Step(speed * engine::Time::FixedDeltaTime() / UNIT);
        PlaceStrips();
        if (rested) break;
    }
    if (onStopSound) onStopSound();
    Bounce(BOUNCE);
    co_await engine::WaitForSeconds(2 * BOUNCE_SECONDS);
    _spin = false;
    _lastStopSeconds = engine::Time::TimeSinceStart() - _stopBegan;
    // The state is settled before OnRest, so a listener may call StartSpin at once; a reset after
    // the event would drop the new spin's handle.
    _motionRoutine.reset();
    OnRest.Invoke(ReelIndex());
}

void Reel::StopSpinAtPosition(int index, SlotType type) { StartRoutine(StopSequence(index, type)); }

engine::Routine Reel::StopSequence(int index, SlotType type) {
    _stopBegan = engine::Time::TimeSinceStart();
    co_await engine::WaitForSeconds(STOP_WAIT_SECONDS);
    // The result is filled in before SetStopping, so the reel cannot come to rest on the old
    // icons; the two waits put at least 0.5 + 0.2 = 0.7 seconds before the stop.
    UpdateIcons(index, type);
    co_await engine::WaitForSeconds(STOP_SETTLE_SECONDS);
    if (_motion) _motion->SetStopping();
}
