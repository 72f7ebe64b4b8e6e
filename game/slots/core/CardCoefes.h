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

    // Reverses the icon's pay array in place (the record then reads five,
    // four, three, two of a kind for every later reader) and writes it.
    void SetCoef(std::map<int, std::vector<int>>& pays);
};
