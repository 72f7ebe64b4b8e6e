#pragma once

#include "server/math/SpinOutcome.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace slotserver::math {

// What every machine keeps between two spins of an account: the bet of the
// standard spin that started the running features, the free spins left and
// the features' running total. A machine's own state adds its fields.
struct FeatureState {
    int bet = 0;
    int freeSpinsLeft = 0;
    int64_t savedWin = 0;

    // Adds a feature spin's win to the running total the result shows as
    // savedWin; the total restarts once play is back to standard.
    void Collect(SpinOutcome& outcome, bool backToStandard) {
        savedWin += outcome.win;
        outcome.savedWin = savedWin;
        if (backToStandard) {
            savedWin = 0;
        }
    }
    // False when a member is missing or out of range.
    bool ReadCommon(const nlohmann::json& root) {
        bet = root.at("bet").get<int>();
        freeSpinsLeft = root.at("freeSpinsLeft").get<int>();
        savedWin = root.at("savedWin").get<int64_t>();
        return bet >= 0 && freeSpinsLeft >= 0 && savedWin >= 0;
    }
    void WriteCommon(nlohmann::json& root) const {
        root["bet"] = bet;
        root["freeSpinsLeft"] = freeSpinsLeft;
        root["savedWin"] = savedWin;
    }
};

// Reads a stored state: "" is a fresh account, and text that does not read as
// a state (`read` throws or answers false) also gives a fresh state, so a
// damaged record costs at most the features it held.
template <class State, class Read>
State ParseState(const std::string& text, Read&& read) {
    if (text.empty()) {
        return {};
    }
    const auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return {};
    }
    try {
        State state;
        return read(root, state) ? state : State{};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

}  // namespace slotserver::math
