#pragma once

#include "server/math/Machine.h"
#include "server/math/RoundSimulator.h"

#include <optional>
#include <string>

namespace slotserver::math {

// What every machine with a feature state does the same way: parse the stored
// state, play one spin from it, write the result and the new state, and run
// the simulator's loop. Derived supplies
//   void Play(State&, int bet, std::optional<Feature>, Random&, Outcome&) const;
//   std::string Render(const Outcome&, const State& after, int requestedBet) const;
//   int BigWinFactor() const;
// and State supplies Parse, Serialize, IsStandard, NextMode and bet.
template <class Derived, class State, class Outcome>
class StatefulMachine : public Machine {
public:
    SpinOutput Spin(const SpinInput& input, Random& random) const override {
        State state = State::Parse(input.state);
        const bool standard = state.IsStandard();
        Outcome outcome;
        Self().Play(state, input.bet, standard ? input.forced : std::nullopt, random, outcome);
        SpinOutput output;
        output.currMode = std::string(outcome.mode);
        output.chargesBet = standard;
        output.win = outcome.win;
        output.resultJson = Self().Render(outcome, state, input.bet);
        output.state = state.Serialize();
        output.nextMode = std::string(state.NextMode());
        return output;
    }

    // Everything the loop calls is inlined into it: a spin's steps are small,
    // and the calls between them cost as much as the work.
    [[gnu::flatten]] void Simulate(uint64_t rounds, int bet, Random& random, SimulationStats& stats) const override {
        SimulateRounds<State, Outcome>(rounds, bet, Self().BigWinFactor(), stats, [&](State& state, Outcome& outcome) {
            Self().Play(state, bet, std::nullopt, random, outcome);
        });
    }

protected:
    using Machine::Machine;

    NextSpin StateNextSpin(const std::string& state, int requestedBet) const override {
        const State parsed = State::Parse(state);
        return parsed.IsStandard() ? NextSpin{true, requestedBet} : NextSpin{false, parsed.bet};
    }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace slotserver::math
