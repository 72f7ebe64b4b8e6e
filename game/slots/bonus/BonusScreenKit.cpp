#include "game/slots/bonus/BonusScreenKit.h"

#include <limits>

#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/ServerInfo.h"
#include "game/scenes/SceneKit.h"
#include "game/slots/core/BonusGame.h"
#include "game/slots/core/ModeNames.h"
#include "game/slots/core/Slots.h"
#include "game/slots/core/UIInGame.h"
#include "game/ui/CountingAnimation.h"

const SpinResult* BonusScreenKit::Result() {
    const ServerInfo* info = ServerInfo::Instance();
    return info && info->spinData ? &*info->spinData : nullptr;
}

int BonusScreenKit::PlayedBet(const SpinResult& result) {
    if (result.appliedBet > 0) return result.appliedBet;
    engine::Log::Error("The bonus game's answer has no appliedBet; its points are shown at the spin's bet " +
                       std::to_string(result.bet));
    return result.bet;
}

engine::Text& BonusScreenKit::Caption(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                                      const std::string& text, int size, engine::Color color) {
    engine::GameObject& object = SceneKit::Box(parent, name, rect);
    engine::Text& label = SceneKit::Label(object, text, size, color, engine::FontFace::CondensedBold);
    label.style.outlineWidth = 3;
    label.style.outlineColor = engine::Color::Rgb(0x1A0626);
    return label;
}

engine::GameObject& BonusScreenKit::Centred(engine::GameObject& parent, const std::string& name, engine::Vec2 centre,
                                            engine::Vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    object.transform.SetAnchors({0, 0});
    object.transform.localPosition = {centre.x, centre.y, 0};
    object.transform.SetSize(size);
    return object;
}

engine::Vec2 BonusScreenKit::WorldCentre(const engine::GameObject& object) {
    return object.transform.LocalToWorld(object.transform.LocalRect().Center());
}

engine::Routine BonusScreenKit::CountUp(engine::Ref<engine::Text> text, std::int64_t from, std::int64_t to,
                                        float seconds) {
    // A total of the game, not the balance: nothing caps it.
    constexpr std::int64_t NO_CAP = std::numeric_limits<std::int64_t>::max();
    CountingAnimation count(from, to, seconds);
    while (!count.Finished()) {
        const std::int64_t shown = count.Step(engine::Time::DeltaTime(), NO_CAP);
        if (text) text->text = shown > 0 ? Tarvo_Utility::FormatStringNumberWithSpace(shown) : std::string();
        if (!count.Finished()) co_await engine::NextFrame();
    }
}

void BonusScreenKit::Fade(engine::Graphic& graphic, engine::Color to, float seconds, float delay) {
    engine::Ref<engine::Graphic> target(graphic);
    engine::Tweens::ColorTo(
        graphic.Owner(), [target] { return target ? target->color : engine::Color::Clear(); },
        [target](engine::Color color) {
            if (target) target->color = color;
        },
        to, seconds)
        .SetDelay(delay);
}

void BonusScreenKit::Shake(engine::GameObject& object) {
    engine::Tweens::ShakeScale(object, {0.7f, 0.7f}, 1, 5, 90, true);
}

void BonusScreenKit::HideMachine() {
    Slots* slots = Slots::Instance();
    if (!slots) return;
    if (slots->slotParrent) slots->slotParrent->SetActive(false);
    if (slots->gameUIParrent) slots->gameUIParrent->SetActive(false);
}

void BonusScreenKit::RaiseShownWin() {
    Slots* slots = Slots::Instance();
    const SpinResult* result = Result();
    if (!slots || !result || slots->flow.NextIs(ModeNames::STANDARD)) return;
    slots->UpdateCurrentWin(static_cast<std::int32_t>(result->bonusWin), false);
}

void BonusScreenKit::Finish(BonusGame& game) {
    if (Slots* slots = Slots::Instance()) slots->OpenSlots();
    engine::Ref<BonusGame> self(game);
    const auto closed = [self] {
        if (!self) return;
        self->IsActive = false;
        self->OnClose.Invoke();
    };
    if (UIInGame* ui = UIInGame::Instance()) {
        ui->ShowBonusWinPopup(closed);
    } else {
        closed();
    }
}
