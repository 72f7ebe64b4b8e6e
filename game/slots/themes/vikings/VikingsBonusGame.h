#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/slots/core/BonusGame.h"
#include "game/slots/themes/vikings/RuneBoard.h"
#include "game/slots/themes/vikings/RuneField.h"

// The Vikings shield-and-rune game: each shield tapped reveals the server's
// next number and puts its rune on every board cell holding it. When the
// numbers are used up the winning rows shake, the multiplier and the server's
// bonusWin are shown, and the game closes behind the bonus-win popup.
class VikingsBonusGame : public BonusGame {
public:
    static constexpr int BONUS_ICON = 77;
    // The screen's name: bot scripts wait for it while the game is up.
    static constexpr const char* SCREEN = "VikingsBonusGame";
    static constexpr float PUNCH_SECONDS = 1;
    static constexpr float EFFECT_DELAY = 1;
    static constexpr float RESULT_SECONDS = 3;
    static constexpr float SHAKE_SECONDS = 1;
    static constexpr engine::Color RUNE_TINT = engine::Color::Rgb(0xFF3B30);

    engine::Ref<engine::Text> total;
    engine::Ref<engine::Text> mult;
    std::vector<engine::Ref<engine::Button>> shieldRunes;
    // The number a tapped shield revealed, shown on it.
    std::vector<engine::Ref<engine::Text>> shieldNumbers;
    std::vector<engine::Ref<engine::Text>> coefs;
    engine::Ref<engine::GameObject> bonusGameUI;
    std::vector<std::shared_ptr<const engine::Sprite>> runeSprites;
    std::vector<engine::Ref<RuneField>> fields;
    // Dresses a new rune (the rune template): its size and picture holder.
    std::function<void(engine::GameObject&)> runeTemplate;

    void Start() override;
    void SetupGame() override;
    void Open() override;
    void Close() override;

    void TapShield(int shield);
    const RuneBoard* Board() const { return _board ? &*_board : nullptr; }
    bool ShowingResult() const { return _showingResult; }
    // The result shows by itself until the game closes.
    bool AtRest() const override { return !_showingResult; }

private:
    RuneBoard::Limits Limits() const;
    void WriteCoefficients(const std::vector<int>& coefficients);
    void PlaceRune(const RuneBoard::Cell& cell, int shield);
    // The sequence is used up: the result now, the win effect and the end later.
    void Conclude();
    void ShowResult();
    void PlayWinEffect();
    void EndGame();
    void ClearBoard();

    std::optional<RuneBoard> _board;
    bool _showingResult = false;
    int _round = 0;
};
