#pragma once

#include <stdexcept>
#include <string>

namespace slotserver::math {

// A machine model that cannot be played: what() names the file and the field,
// e.g. "africa.json: reels.STANDARD[2]: empty strip".
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace slotserver::math
