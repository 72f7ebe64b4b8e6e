#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"

// One row of the shield-and-rune board: where its cells stand, the number
// each cell shows, and the runes placed on the row so far.
class RuneField : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> positions;
    std::vector<engine::Ref<engine::Text>> numbers;
    std::vector<engine::Ref<engine::GameObject>> runesImages;

    // Shows the row's numbers, hiding the cells the row does not use and
    // centring the ones it does.
    void ShowNumbers(const std::vector<int>& row);
    // Dims the number under a rune placed on the cell.
    void Cover(std::size_t cell);
    void DestroyRunes();

private:
    std::optional<float> _left;
};
