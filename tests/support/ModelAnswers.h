#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/math/Feature.h"

namespace testsupport {

// What the reference server's model of a machine answers, as /slots/<id>
// and /spin would: the machine's record and a spin forced to a feature, the
// way `admin force` forces it, from a seeded stream.
struct ModelAnswer {
    std::string slotJson;
    std::string spinJson;
    // The mode the spin after it plays.
    std::string nextMode;
};

class ModelAnswers {
public:
    // The forced spin's answer; with `following`, the answer of the spin
    // after it (a bonus game's result follows the spin that won it).
    static ModelAnswer Forced(std::string_view type, slotserver::math::Feature feature, std::uint64_t seed,
                              bool following = false);
};

}  // namespace testsupport
