#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/slots/core/BonusGame.h"
#include "game/slots/themes/africa/BonusTally.h"

class AfrikaBonusGameCard;

// Africa's card game: twelve cards dealt face down, three taps, each tap
// turning the tapped card to the next value of the server's sequence. The
// tally is shown; the win credited is the server's bonusWin.
class LionBonusGame : public BonusGame {
public:
    static constexpr const char* CARD_TEMPLATE = "AFRICA/Card";
    static constexpr float DEAL_SECONDS = 0.1f;
    static constexpr float TURN_SECONDS = 1;
    static constexpr float END_SECONDS = 2;
    // How far the total swells as the game ends: its box leaves that room in its panel.
    static constexpr float TOTAL_PUNCH = 0.12f;

    engine::Ref<engine::Text> tapsText;
    engine::Ref<engine::Text> savedWinText;
    engine::Ref<engine::Text> multiText;
    engine::Ref<engine::Text> totalWinText;
    // Card faces by kind: coins, extra taps, multiplier.
    std::array<engine::Color, 3> colors{};
    engine::Ref<engine::GameObject> UI;
    // Shown while the game ends, over the turned cards.
    engine::Ref<engine::GameObject> overBanner;
    // Where the twelve cards are dealt, in order.
    std::vector<engine::Ref<engine::GameObject>> cardPos;

    void SetupGame() override;
    void Open() override;
    void Close() override;

    // The face text of a value, the face tinted by its kind.
    std::string CardText(int item, engine::Image& sprite) const;
    // The value the next tap turns up; none when the game takes no more taps.
    std::optional<int> NextValue() const;
    // Counts one reveal.
    void ShowCard();
    const BonusTally* Tally() const { return _tally ? &*_tally : nullptr; }
    bool Dealing() const { return _dealing; }
    bool Ending() const { return _ending; }

private:
    engine::Routine Deal();
    engine::Routine End();
    void RefreshCounters();
    void DestroyCards();

    std::optional<BonusTally> _tally;
    std::vector<engine::Ref<engine::GameObject>> _cards;
    bool _dealing = false;
    bool _ending = false;
};
