#pragma once

#include <string>

// One entry of a language document.
struct TextKeyValue {
    std::string key;
    std::string value;
};
