#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace slotserver {

// What the server keeps of one account on one machine.
struct MachineState {
    std::string state;  // the mathematics' opaque feature state; "" = never played
    std::optional<std::string> forced;  // a feature an operator forced for the next standard spin
    std::optional<std::string> lastResult;  // the last spin's result, without balance fields
    bool bonusPending = false;  // the next spin of this machine plays its bonus game
    int64_t spins = 0;  // how many spins the state has seen: what a spin computed from it expects to find
};

}  // namespace slotserver
