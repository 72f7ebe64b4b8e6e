/*
 * Runs one rune game from setup to end, with RuneBoard deciding what a tap reveals and this
 * component showing it. SetupGame builds the board from the spin result, and each accepted tap
 * places runes until the board reports it is over. Conclude then shows the result at once and
 * schedules the win effect and the end. The round number ties those delayed calls to the game that
 * started them.
 */
#include "game/slots/themes/vikings/VikingsBonusGame.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Tarvotween.h"
#include "game/net/ServerInfo.h"

void VikingsBonusGame::Start() {
    if (!bonusGameUI && Owner().ChildCount() > 0) bonusGameUI = Owner().Child(0);
    // The handlers hold a Ref and test it when clicked, so a click after this component is gone
    // does nothing.
    engine::Ref<VikingsBonusGame> self(*this);
    for (std::size_t k = 0; k < shieldRunes.size(); ++k) {
        if (!shieldRunes[k]) continue;
        shieldRunes[k]->onClick.Subscribe([self, k] {
            if (self) self->TapShield(static_cast<int>(k));
        });
    }
}

void VikingsBonusGame::Open() {
    if (bonusGameUI) bonusGameUI->SetActive(true);
}

void VikingsBonusGame::Close() {
    if (bonusGameUI && bonusGameUI->ActiveSelf()) bonusGameUI->SetActive(false);
}

// Reports the largest cell count among the fields, so a smaller field may be sent a cell it lacks;
// PlaceRune checks for that.
RuneBoard::Limits VikingsBonusGame::Limits() const {
    int cells = 0;
    for (const auto& field : fields) {
        if (field) cells = std::max(cells, static_cast<int>(field->positions.size()));
    }
    return {static_cast<int>(fields.size()), cells};
}

void VikingsBonusGame::SetupGame() {
    ClearBoard();
    // Has to come before Conclude can run, which captures the number; a call left from the
    // previous game then no longer matches.
    ++_round;
    const ServerInfo* info = ServerInfo::Instance();
    std::vector<int> coefficients;
    if (info && info->slotData) {
        const auto row = info->slotData->pays.find(BONUS_ICON);
        if (row != info->slotData->pays.end()) coefficients = row->second;
    }
    if (coefficients.empty()) engine::Log::Error("VikingsBonusGame: the machine has no pay row for 77");
    // Must run before the board is made, because the coefficients are moved into that call.
    WriteCoefficients(coefficients);
    _board.emplace(
        RuneBoard::FromResult(info && info->spinData ? &*info->spinData : nullptr, std::move(coefficients), Limits()));
    // A field beyond the board's rows gets an empty list, not the numbers of the last game.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]) fields[i]->ShowNumbers(i < _board->Rows().size() ? _board->Rows()[i] : std::vector<int>{});
    }
    if (mult) mult->text = "1";
    if (total) total->text = "0";
    // A game without numbers to reveal still ends, with the server's bonusWin.
    if (_board->Over()) Conclude();
}

void VikingsBonusGame::WriteCoefficients(const std::vector<int>& coefficients) {
    for (std::size_t i = 0; i < coefs.size(); ++i) {
        if (coefs[i]) coefs[i]->text = i < coefficients.size() ? "x" + std::to_string(coefficients[i]) : "";
    }
}

// A refused tap changes nothing. An accepted one with no matching cell still uses up the shield
// and shows its number; it just places no rune.
void VikingsBonusGame::TapShield(int shield) {
    if (!_board) return;
    const std::optional<std::vector<RuneBoard::Cell>> marked = _board->Tap(shield);
    if (!marked) return;
    for (const RuneBoard::Cell& cell : *marked) PlaceRune(cell, shield);
    const auto k = static_cast<std::size_t>(shield);
    if (k < shieldRunes.size() && shieldRunes[k]) shieldRunes[k]->interactable = false;
    if (k < shieldNumbers.size() && shieldNumbers[k]) shieldNumbers[k]->text = std::to_string(_board->LastNumber());
    if (_board->Over()) Conclude();
}

void VikingsBonusGame::PlaceRune(const RuneBoard::Cell& cell, int shield) {
    const auto row = static_cast<std::size_t>(cell.row);
    RuneField* field = row < fields.size() ? fields[row].Get() : nullptr;
    const auto at = static_cast<std::size_t>(cell.cell);
    if (!field || at >= field->positions.size() || !field->positions[at]) return;
    engine::GameObject& rune = field->positions[at]->CreateChild("Rune");
    // The template runs before the image is looked up, since it may add one itself; only a rune
    // without an image gets a new one.
    if (runeTemplate) runeTemplate(rune);
    auto* picture = rune.GetComponent<engine::Image>();
    if (!picture) picture = &rune.AddComponent<engine::Image>();
    const auto k = static_cast<std::size_t>(shield);
    if (k < runeSprites.size()) picture->sprite = runeSprites[k];
    picture->color = RUNE_TINT;
    // PlayWinEffect shakes the runes listed here, so one left out would stay still.
    field->runesImages.emplace_back(rune);
    field->Cover(at);
    engine::Tweens::PunchScale(rune, {1.2f, 1.2f}, PUNCH_SECONDS, 10, 1);
}

// The effect starts after 1 second and shakes for 1, so it is over before the game ends at 3.
void VikingsBonusGame::Conclude() {
    engine::Ref<VikingsBonusGame> self(*this);
    // A delayed call cannot be cancelled: one due for an earlier game does nothing.
    const int round = _round;
    engine::Tweens::DelayedCall(EFFECT_DELAY, [self, round] {
        if (self && self->_round == round) self->PlayWinEffect();
    }).SetTarget(Owner());
    ShowResult();
    Tarvotween::OnDelayEnd(
        *this,
        [self, round] {
            if (self && self->_round == round) self->EndGame();
        },
        RESULT_SECONDS);
}

// Needs a board; Conclude is reached only while one exists.
void VikingsBonusGame::ShowResult() {
    _showingResult = true;
    if (mult) mult->text = std::to_string(_board->Multiplier());
    if (total) total->text = std::to_string(_board->Total());
}

void VikingsBonusGame::PlayWinEffect() {
    if (!_board) return;
    for (const int r : _board->RowsToShake()) {
        const auto row = static_cast<std::size_t>(r);
        if (row < coefs.size() && coefs[row]) {
            engine::Tweens::ShakeScale(coefs[row]->Owner(), {1, 1}, SHAKE_SECONDS, 10, 90, true);
        }
        if (row >= fields.size() || !fields[row]) continue;
        for (const auto& rune : fields[row]->runesImages) {
            if (rune) engine::Tweens::ShakeScale(*rune, {1, 1}, SHAKE_SECONDS, 10, 90, true);
        }
    }
}

// Used both before a game and after it, so it must work with no board and no runes. The
// coefficient labels keep their text until the next setup.
void VikingsBonusGame::ClearBoard() {
    for (const auto& field : fields) {
        if (field) field->DestroyRunes();
    }
    for (const auto& shield : shieldRunes) {
        if (shield) shield->interactable = true;
    }
    for (const auto& number : shieldNumbers) {
        if (number) number->text.clear();
    }
    _board.reset();
    _showingResult = false;
}

void VikingsBonusGame::EndGame() {
    // Clearing comes first, so the result flag is already down and AtRest holds when Finish runs.
    ClearBoard();
    Finish();
}
