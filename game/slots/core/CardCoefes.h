#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"

// One icon row of the paytable: the icon id and the texts of five, four,
// three and two of a kind, each in a row object hidden when it pays nothing.
struct CardCoefes {
    int indexCard = 0;
    std::vector<engine::Ref<engine::Text>> coefText;

    // Writes the icon's pays five of a kind first, from a reversed copy: the
    // slot record keeps its order (two of a kind first) for every other reader.
    void SetCoef(const std::map<int, std::vector<int>>& pays);
};
