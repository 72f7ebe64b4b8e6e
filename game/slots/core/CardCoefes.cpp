/*
 * Fills one paytable row from the pays of its icon; an icon without pays leaves the row as it is.
 */
#include "game/slots/core/CardCoefes.h"

#include <string>

void CardCoefes::SetCoef(const std::map<int, std::vector<int>>& pays) {
    const auto found = pays.find(indexCard);
    if (found == pays.end()) return;
    const std::vector<int> row(found->second.rbegin(), found->second.rend());
    // Pays of {0, 5, 20, 100} write 100, 20 and 5, and hide the fourth text's parent.
    for (std::size_t i = 0; i < 4 && i < row.size() && i < coefText.size(); ++i) {
        engine::Text* text = coefText[i].Get();
        if (!text) continue;
        if (row[i] != 0) {
            text->text = std::to_string(row[i]);
        } else if (engine::GameObject* line = text->Owner().Parent()) {
            line->SetActive(false);
        }
    }
}
