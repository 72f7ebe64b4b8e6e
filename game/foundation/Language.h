#pragma once

#include <string>
#include <vector>

#include "game/foundation/TextKeyValue.h"

// The texts of one language, in document order.
struct Language {
    std::string languageString;
    int languageID = 0;
    std::vector<TextKeyValue> textKeyValueList;
};
