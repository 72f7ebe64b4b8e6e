/*
 * Holds what machines of every kind share: the model, its JSON form for the slot answer, and
 * public entry points that pass on to the virtual hooks each kind fills in.
 */
#include "server/math/Machine.h"

#include <nlohmann/json.hpp>

namespace slotserver::math {

Machine::Machine(MachineModel model) : _model(std::move(model)) {}

const MachineModel& Machine::Model() const { return _model; }

std::string Machine::SlotDtoJson(int id, const std::string& name) const {
    nlohmann::json pays = nlohmann::json::object();
    // JSON object keys are text, so icon 7 becomes "7".
    for (const auto& [icon, row] : _model.pays) {
        pays[std::to_string(icon)] = row;
    }
    nlohmann::json reelsMap = nlohmann::json::object();
    // Modes are keyed with the type in front: STANDARD of AFRICA becomes AFRICA_STANDARD.
    for (const auto& [mode, strips] : _model.reels) {
        reelsMap[_model.type + "_" + mode] = strips;
    }
    const nlohmann::json dto{
        {"id", id},
        {"name", name},
        {"version", _model.version},
        {"active", true},
        {"side", _model.side},
        {"bets", _model.bets},
        {"description", _model.description},
        {"lines", _model.lines},
        {"pays", pays},
        {"reelsMap", reelsMap},
        {"field", _model.field},
        {"type", _model.type},
        {"bonusLineNumbers", _model.bonusLineNumbers},
    };
    return dto.dump();
}

std::string Machine::NeverPlayedLastSpinJson() const { return NeverPlayedResultJson(); }

// Works from the model alone; a kind whose standard spin pays by more than its lines has to
// override this.
BaseGameFigures Machine::EnumerateBase(int threads) const { return BaseGameEnumerator::Enumerate(_model, threads); }

Machine::NextSpin Machine::PlanNextSpin(const std::string& state, int requestedBet) const {
    return StateNextSpin(state, requestedBet);
}

}  // namespace slotserver::math
