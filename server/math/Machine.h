#pragma once

#include "server/math/MachineModel.h"
#include "server/math/Random.h"
#include "server/math/SimulationStats.h"
#include "server/math/SpinInput.h"
#include "server/math/SpinOutput.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace slotserver::math {

// One playable machine: its model plus the feature rules of its kind. Immutable
// after construction, so one instance serves every thread.
class Machine {
public:
    virtual ~Machine() = default;
    const MachineModel& Model() const;            // type ("AFRICA"), bets, lines, pays, reels, ...
    virtual SpinOutput Spin(const SpinInput& input, Random& random) const = 0;
    std::string SlotDtoJson(int id, const std::string& name) const;  // the /slots/<id> answer (SlotDto)
    std::string NeverPlayedLastSpinJson() const;  // a complete standard SpinResult for /lastspin of a machine
                                                   // never played (no win, nextModes present), no balance fields
    bool NextSpinIsStandard(const std::string& state) const;  // whether the next spin will charge the bet
    int BetOfNextSpin(const std::string& state, int requestedBet) const; // feature spins keep the trigger bet
    // The mode the next spin will play: "BONUS" while a bonus game waits to be
    // played (the player record's unfinished bonus machine).
    std::string NextMode(const std::string& state) const;

    // Plays `rounds` paid standard spins at `bet`, each with every feature it
    // triggers played to its end, adding the figures to `stats`. No JSON and
    // no allocation per spin: this is the simulator's hot loop.
    virtual void Simulate(uint64_t rounds, int bet, Random& random, SimulationStats& stats) const = 0;

protected:
    explicit Machine(MachineModel model);

    virtual std::string NeverPlayedResultJson() const = 0;
    virtual bool StateIsStandard(const std::string& state) const = 0;
    virtual int StateBet(const std::string& state, int requestedBet) const = 0;
    virtual std::string_view StateNextMode(const std::string& state) const = 0;

private:
    MachineModel _model;
};

} // namespace slotserver::math
