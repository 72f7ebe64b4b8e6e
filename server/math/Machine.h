#pragma once

#include "server/math/BaseGameEnumerator.h"
#include "server/math/MachineModel.h"
#include "server/math/Random.h"
#include "server/math/SimulationStats.h"
#include "server/math/SpinInput.h"
#include "server/math/SpinOutput.h"

#include <cstdint>
#include <string>

namespace slotserver::math {

// One playable machine: its model plus the feature rules of its kind. Immutable
// after construction, so one instance serves every thread.
class Machine {
public:
    virtual ~Machine() = default;
    const MachineModel& Model() const;  // type ("AFRICA"), bets, lines, pays, reels, ...
    virtual SpinOutput Spin(const SpinInput& input, Random& random) const = 0;
    std::string SlotDtoJson(int id, const std::string& name) const;  // the /slots/<id> answer (SlotDto)
    std::string NeverPlayedLastSpinJson() const;  // a complete standard SpinResult for /lastspin of a machine
                                                  // never played (no win, nextModes present), no balance fields
    // What the next spin from `state` will be: a standard one charges its bet;
    // feature spins play the bet of the spin that triggered them.
    struct NextSpin {
        bool standard = true;
        int bet = 0;
    };
    NextSpin PlanNextSpin(const std::string& state, int requestedBet) const;

    // Plays `rounds` paid standard spins at `bet`, each with every feature it
    // triggers played to its end, adding the figures to `stats`. No JSON and
    // no allocation per spin: this is the simulator's hot loop.
    virtual void Simulate(uint64_t rounds, int bet, Random& random, SimulationStats& stats) const = 0;
    // The standard spin's exact figures over every stop combination; by default
    // its plain line pays.
    virtual BaseGameFigures EnumerateBase(int threads) const;
    // The tables forced spins draw from are made at the first forced spin:
    // Build makes them now (throws ModelError naming a feature the strips
    // cannot give), Built tells whether any of them is made.
    virtual void BuildForcedStops() const {}
    virtual bool ForcedStopsBuilt() const { return true; }

protected:
    explicit Machine(MachineModel model);

    virtual std::string NeverPlayedResultJson() const = 0;
    virtual NextSpin StateNextSpin(const std::string& state, int requestedBet) const = 0;

private:
    MachineModel _model;
};

}  // namespace slotserver::math
