#pragma once

#include <string>
#include <vector>

#include "game/foundation/TextKeyValue.h"

// The texts of one language, in document order.
struct Language {
    std::string languageString;
    std::string languageCode;  // a short tag such as "en"; may be empty
    int languageID = 0;
    std::vector<TextKeyValue> textKeyValueList;
};
