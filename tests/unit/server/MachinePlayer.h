#pragma once

#include "server/math/MachineCatalog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace slotserver::math::testing_support {

using nlohmann::json;

inline MachineCatalog LoadShippedModels() {
    const char* dir = std::getenv("SLOTS_SOURCE_DIR");
    return MachineCatalog::Load(std::filesystem::path(dir != nullptr ? dir : ".") / "assets/models");
}

inline const MachineCatalog& Catalog() {
    static const MachineCatalog catalog = LoadShippedModels();
    return catalog;
}

// A spin from a stored state on freshly loaded models, as after a server restart.
inline SpinOutput SpinAfterRestart(std::string_view type, const std::string& state, int bet, uint64_t seed) {
    const MachineCatalog restarted = LoadShippedModels();
    Random random(seed);
    return restarted.Find(type)->Spin(SpinInput{bet, state, std::nullopt}, random);
}

inline const Machine& LoadedMachine(std::string_view type) { return *Catalog().Find(type); }

// One edit of a model's text and the words its load error must contain.
struct ModelEdit {
    std::string from;
    std::string to;
    std::string message;
};

// Each edit of `model` alone must be refused with its message.
inline void ExpectRefused(const std::string& model, const std::string& fileName, const std::vector<ModelEdit>& edits) {
    for (const ModelEdit& edit : edits) {
        std::string text = model;
        const size_t at = text.find(edit.from);
        ASSERT_NE(at, std::string::npos) << edit.from;
        text.replace(at, edit.from.size(), edit.to);
        try {
            MachineCatalog::Create(MachineModel::Parse(text, fileName));
            ADD_FAILURE() << edit.to << " was accepted";
        } catch (const ModelError& error) {
            EXPECT_NE(std::string(error.what()).find(edit.message), std::string::npos) << error.what();
        }
    }
}

// The common client's next-mode rule: respins, then a bonus game, then free spins.
inline std::string CommonNextMode(const json& nextModes) {
    if (nextModes.at("rsCnt").get<int>() > 0) {
        return "RESPINS";
    }
    if (nextModes.at("bonus").get<bool>()) {
        return "BONUS";
    }
    return nextModes.at("fsCnt").get<int>() < 1 ? "STANDARD" : "FREESPINS";
}

// Plays spins of one account on one machine and checks every answer against
// what every client machine makes of it: the mode follows the previous
// result's next modes, feature spins keep their trigger's bet and cost
// nothing, savedWin runs over the features, line wins add up to the win, and
// the view fits the machine. `check` adds the machine's own checks.
class MachinePlayer {
public:
    using Check = std::function<void(const json& result, const json& previous)>;

    MachinePlayer(const Machine& machine, uint64_t seed, Check check = {},
                  std::function<std::string(const json&)> nextMode = CommonNextMode)
        : _machine(machine), _random(seed), _check(std::move(check)), _nextMode(std::move(nextMode)) {}

    json Spin(int bet, std::optional<Feature> forced = std::nullopt) {
        const SpinOutput output = _machine.Spin(SpinInput{bet, _state, forced}, _random);
        const json result = json::parse(output.resultJson);
        CheckCommon(output, result, bet);
        if (_check) {
            _check(result, _previous);
        }
        _state = output.state;
        _previous = result;
        _won += output.win;
        _charged += output.chargesBet ? bet : 0;
        return result;
    }

    // Spins until the features of the last standard spin have played out.
    void PlayOut(int bet) {
        for (int spins = 0; !_machine.PlanNextSpin(_state, bet).standard; ++spins) {
            ASSERT_LT(spins, 5000) << "a feature that does not end";
            Spin(bet);
        }
    }

    const std::string& State() const { return _state; }
    void Restore(const std::string& state, const json& previous) {
        _state = state;
        _previous = previous;
    }
    const json& Previous() const { return _previous; }
    int64_t Won() const { return _won; }
    int64_t Charged() const { return _charged; }

private:
    void CheckCommon(const SpinOutput& output, const json& result, int requestedBet) {
        const std::string expectedMode = _previous.is_null() ? "STANDARD" : _nextMode(_previous.at("nextModes"));
        ASSERT_EQ(result.at("currMode"), expectedMode);
        EXPECT_EQ(output.currMode, expectedMode);
        const bool standard = expectedMode == "STANDARD";
        EXPECT_EQ(output.chargesBet, standard);
        EXPECT_EQ(result.at("win").get<int64_t>(), output.win);
        EXPECT_EQ(result.at("type"), "OK");
        const int bet = result.at("appliedBet").get<int>();
        if (standard) {
            EXPECT_EQ(bet, requestedBet);
            _savedWin = 0;
            _triggerBet = bet;
        } else {
            EXPECT_EQ(bet, _triggerBet) << "a feature spin changed the bet";
            _savedWin += output.win;
        }
        EXPECT_EQ(result.at("savedWin").get<int64_t>(), standard ? 0 : _savedWin);
        const json& next = result.at("nextModes");
        EXPECT_EQ(output.nextMode, _nextMode(next));
        EXPECT_EQ(next.at("rsHolder").size(), 2u);
        const MachineModel& model = _machine.Model();
        const json& view = result.at("view").at("view");
        ASSERT_EQ(view.size(), model.rows.size());
        for (size_t reel = 0; reel < model.rows.size(); ++reel) {
            EXPECT_EQ(view[reel].size(), static_cast<size_t>(model.rows[reel]));
        }
        ASSERT_EQ(result.at("offsets").size(), model.rows.size());
        if (expectedMode != "BONUS") {
            int64_t coefficients = 0;
            for (const json& combination : result.at("icons").at("list")) {
                coefficients += combination.at("coef").get<int64_t>();
                EXPECT_LT(combination.at("line").get<size_t>(), model.lines.size());
            }
            EXPECT_EQ(result.at("icons").at("totalCoef").get<int64_t>(), coefficients);
            EXPECT_GE(output.win, coefficients * bet / static_cast<int64_t>(model.lines.size()));
        } else {
            EXPECT_EQ(result.at("bonusWin").get<int64_t>(), output.win);
            EXPECT_TRUE(result.contains("bonusSequence"));
        }
    }

    const Machine& _machine;
    Random _random;
    Check _check;
    std::function<std::string(const json&)> _nextMode;
    std::string _state;
    json _previous;
    int64_t _savedWin = 0;
    int _triggerBet = 0;
    int64_t _won = 0;
    int64_t _charged = 0;
};

}  // namespace slotserver::math::testing_support
