/*
 * Answers a tap on a face-down card by asking the bonus game for the next value, writing its text
 * on the face and playing the turn. The value comes from the game's sequence, not from the card,
 * so any unturned card shows the same one.
 */
#include "game/slots/themes/africa/AfrikaBonusGameCard.h"

#include <cmath>

#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "game/foundation/AudioManager.h"
#include "game/slots/themes/africa/LionBonusGame.h"

void AfrikaBonusGameCard::OnPointerClick(engine::PointerEventData& pointer) {
    engine::Button::OnPointerClick(pointer);
    if (rotated || !bonusGame || bonusGame->Ending()) return;
    // The value and its text must be read before ShowCard, which advances the tally to the next
    // entry.
    const std::optional<int> value = bonusGame->NextValue();
    if (!value) return;
    if (sprite && cardText) cardText->text = bonusGame->CardText(*value, *sprite);
    StartRoutine(Turn(LionBonusGame::TURN_SECONDS));
    bonusGame->ShowCard();
    rotated = true;
    interactable = false;
}

// A turn about the vertical axis, drawn as the card's width shrinking to the
// edge and growing back with the face up.
engine::Routine AfrikaBonusGameCard::Turn(float duration) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(Sound::CardTurn);
    if (Owner().ChildCount() == 0) co_return;
    engine::GameObject& face = Owner().Child(0);
    for (float t = 0; t < duration;) {
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
        const float f = std::min(1.0f, t / duration);
        // The angle runs from 180 to 0, so at half time it is 90, the width is near zero and the
        // swap of back and face goes unseen.
        const float angle = 180 * (1 - f);
        face.transform.localScale.x = std::fabs(std::cos(angle * 3.14159265f / 180));
        const bool faceUp = angle < 90;
        if (back) back->SetActive(!faceUp);
        if (sprite) sprite->Owner().SetActive(faceUp);
    }
    face.transform.localScale.x = 1;
}
