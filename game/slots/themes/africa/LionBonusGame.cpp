/*
 * Runs the card game on screen while a BonusTally does the counting. SetupGame builds a new tally
 * from the spin result, creates the cards and starts dealing them. After that NextValue gives the
 * value due, CardText its text and tint, and ShowCard books it and refreshes the counters. When
 * the tally is over, End shows the banner, waits, removes the cards and calls Finish. The _ending
 * flag makes NextValue refuse further taps during that time.
 */
#include "game/slots/themes/africa/LionBonusGame.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/economy/Player.h"
#include "game/foundation/Tarvotween.h"
#include "game/net/ServerInfo.h"
#include "game/slots/themes/africa/AfrikaBonusGameCard.h"

void LionBonusGame::Open() {
    if (host) host->HideSlots();
    if (UI) UI->SetActive(true);
    Owner().SetActive(true);
    OnOpen.Invoke();
}

// Switches off only this object and its UI; the slots that Open hid through the host are not shown
// again here.
void LionBonusGame::Close() {
    if (UI) UI->SetActive(false);
    Owner().SetActive(false);
}

void LionBonusGame::DestroyCards() {
    for (const auto& card : _cards) {
        if (card) engine::GameObject::Destroy(*card);
    }
    _cards.clear();
}

void LionBonusGame::SetupGame() {
    DestroyCards();
    const ServerInfo* info = ServerInfo::Instance();
    // Without a spin result the cards and the sequence are both empty, so the new tally is over at
    // once and the game goes straight to End.
    const SpinResult* result = info && info->spinData ? &*info->spinData : nullptr;
    const std::vector<int> cards = result && result->bonusCards ? result->bonusCards->array : std::vector<int>{};
    _tally.emplace(cards, result ? result->bonusSequence : std::vector<int>{},
                   PlayedBet(result, Player::Instance()->Model().Bet()));
    _ending = false;
    if (overBanner) overBanner->SetActive(false);
    const engine::Resources& resources = engine::Engine::Current().GetResources();
    for (std::size_t i = 0; i < cardPos.size(); ++i) {
        // Each card is created under this object and given a link back to the game; _cards keeps
        // it so that DestroyCards can remove it later.
        engine::GameObject* card = resources.Instantiate(CARD_TEMPLATE, &Owner());
        if (!card) continue;
        card->SetName("BonusCard" + std::to_string(i));
        if (auto* face = card->GetComponent<AfrikaBonusGameCard>()) face->bonusGame = engine::Ref<LionBonusGame>(*this);
        _cards.emplace_back(*card);
    }
    if (UI) UI->SetActive(true);
    StartRoutine(Deal());
    RefreshCounters();
    if (_tally->Over()) {
        engine::Log::Error("Card game: the result's sequence names no card to turn; the game ends with the server's "
                           "bonus win");
        StartRoutine(End());
    }
}

// Deals one card after another, each gliding and turning from where it was created to its place.
// Twelve cards at 0.1 s each take a little over 1.2 s, because each glide ends on a whole frame.
engine::Routine LionBonusGame::Deal() {
    _dealing = true;
    for (std::size_t i = 0; i < _cards.size() && i < cardPos.size(); ++i) {
        if (!_cards[i] || !cardPos[i]) continue;
        engine::GameObject& card = *_cards[i];
        const engine::Vec3 from = card.transform.localPosition;
        const float fromAngle = card.transform.localRotation;
        const engine::Vec3 to = cardPos[i]->transform.localPosition;
        const float toAngle = cardPos[i]->transform.localRotation;
        for (float t = 0; t < DEAL_SECONDS;) {
            co_await engine::NextFrame();
            t += engine::Time::DeltaTime();
            // A frame can overshoot the deal time, so the fraction is held at 1 and the card lands
            // exactly on its place: 0.12 s of 0.1 s gives 1, not 1.2.
            const float f = std::min(1.0f, t / DEAL_SECONDS);
            if (!_cards[i]) break;
            card.transform.localPosition = {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, from.z};
            card.transform.localRotation = fromAngle + (toAngle - fromAngle) * f;
        }
    }
    _dealing = false;
}

std::string LionBonusGame::CardText(int item, engine::Image& sprite) const {
    switch (BonusTally::KindOf(item)) {
        case BonusTally::Kind::Coins:
            sprite.color = colors[0];
            break;
        case BonusTally::Kind::ExtraTaps:
            sprite.color = colors[1];
            break;
        case BonusTally::Kind::Multiplier:
            sprite.color = colors[2];
            break;
        // A value of no kind keeps the tint the sprite already had, and its text is empty.
        case BonusTally::Kind::None:
            break;
    }
    return _tally ? _tally->CardText(item) : std::string();
}

std::optional<int> LionBonusGame::NextValue() const {
    if (!_tally || !_tally->CanReveal() || _ending) return std::nullopt;
    return _tally->NextValue();
}

void LionBonusGame::ShowCard() {
    // Reveal returns false once the game is over, so a late call can't start End a second time.
    if (!_tally || !_tally->Reveal()) return;
    RefreshCounters();
    if (_tally->Over()) StartRoutine(End());
}

// The saved win is shown before multiplying: 200 collected with a multiplier of 3 reads 200 in one
// text and 600 in the total.
void LionBonusGame::RefreshCounters() {
    if (!_tally) return;
    if (tapsText) tapsText->text = "TAPS :" + std::to_string(_tally->Taps());
    if (multiText) multiText->text = "MULTI :" + std::to_string(_tally->Multi());
    if (savedWinText) savedWinText->text = "WIN :" + std::to_string(_tally->SavedWin());
    if (totalWinText) totalWinText->text = std::to_string(_tally->TotalWin());
}

engine::Routine LionBonusGame::End() {
    _ending = true;
    if (overBanner) overBanner->SetActive(true);
    // A beat of the total that keeps it inside its panel.
    if (totalWinText) engine::Tweens::PunchScale(totalWinText->Owner(), {TOTAL_PUNCH, TOTAL_PUNCH}, 1, 4);
    co_await engine::WaitForSeconds(END_SECONDS);
    DestroyCards();
    engine::Ref<LionBonusGame> self(*this);
    // The flag stays set until Finish calls back, and the captured reference is tested first
    // because this component may be gone by then.
    Finish([self] {
        if (self) self->_ending = false;
    });
}
