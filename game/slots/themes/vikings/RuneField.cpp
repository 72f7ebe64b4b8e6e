/*
 * Fits one board row to the numbers it is given and tracks the runes laid on it.
 */
#include "game/slots/themes/vikings/RuneField.h"

#include <algorithm>
#include <string>

namespace {
constexpr float COVERED = 0.2f;
}

void RuneField::ShowNumbers(const std::vector<int>& row) {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i]) positions[i]->SetActive(i < row.size());
        if (i >= numbers.size() || !numbers[i]) continue;
        numbers[i]->text = i < row.size() ? std::to_string(row[i]) : "";
        // Undoes the dimming that Cover left from an earlier board.
        numbers[i]->color = numbers[i]->color.WithAlpha(1);
    }
    if (positions.size() < 2 || !positions[0] || !positions[1]) return;
    // The original x is kept from the first call, so repeated calls shift from it and do not add
    // up.
    if (!_left) _left = Owner().transform.localPosition.x;
    const float pitch = positions[1]->transform.localPosition.x - positions[0]->transform.localPosition.x;
    const auto unused = static_cast<float>(positions.size() - std::min(row.size(), positions.size()));
    // With 5 positions 100 apart and 3 numbers, 2 are unused and the row moves 2 * 100 / 2 = 100.
    Owner().transform.localPosition.x = *_left + unused * pitch / 2;
}

void RuneField::Cover(std::size_t cell) {
    if (cell < numbers.size() && numbers[cell]) numbers[cell]->color = numbers[cell]->color.WithAlpha(COVERED);
}

void RuneField::DestroyRunes() {
    for (const auto& rune : runesImages) {
        if (rune) engine::GameObject::Destroy(*rune);
    }
    runesImages.clear();
}
