/*
 * Checks which states a StateMachine tells to leave and enter, and in what order, when ChangeState
 * is called. The fixture's two states append lines to one shared list, and a line also names the
 * state the machine holds at that moment. Comparing the list with the expected lines thus proves
 * both the order of the calls and the point where the current state switches.
 */
#include "game/foundation/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingState;
using Machine = StateMachine<RecordingState>;

// Writes each call, with the state the machine holds at that moment.
class RecordingState : public IState {
public:
    RecordingState(std::string name, const Machine& machine, std::vector<std::string>& calls)
        : _name(std::move(name)), _machine(machine), _calls(calls) {}

    void Active() override { Record("Active"); }
    void Deactive() override { Record("Deactive"); }

private:
    void Record(const std::string& call) {
        const RecordingState* current = _machine.CurrentState();
        _calls.push_back(_name + "." + call + " current=" + (current ? current->_name : "none"));
    }

    std::string _name;
    const Machine& _machine;
    std::vector<std::string>& _calls;
};

class StateMachineTest : public testing::Test {
protected:
    // Declared before the states because they are built with references to both, and members are
    // constructed in this order.
    Machine machine;
    std::vector<std::string> calls;
    RecordingState spin{"Spin", machine, calls};
    RecordingState free{"Free", machine, calls};
};

TEST_F(StateMachineTest, FirstChangeOnlyEntersTheNewState) {
    EXPECT_EQ(machine.CurrentState(), nullptr);
    machine.ChangeState(&spin);
    EXPECT_EQ(calls, std::vector<std::string>{"Spin.Active current=Spin"});
    EXPECT_EQ(machine.CurrentState(), &spin);
}

TEST_F(StateMachineTest, ChangingToTheStateInForceDoesNothing) {
    machine.ChangeState(&spin);
    // Drops the line of the first entry, so that an empty list proves the second call reached
    // neither method.
    calls.clear();
    machine.ChangeState(&spin);
    EXPECT_TRUE(calls.empty());
}

TEST_F(StateMachineTest, LeavesTheOldStateBeforeEnteringTheNewAndReentersOnReturn) {
    machine.ChangeState(&spin);
    machine.ChangeState(&free);
    machine.ChangeState(&spin);
    // Deactive still sees the old state as current and Active already sees the new one, so the
    // switch falls between the two calls.
    EXPECT_EQ(
        calls,
        (std::vector<std::string>{"Spin.Active current=Spin", "Spin.Deactive current=Spin", "Free.Active current=Free",
                                  "Free.Deactive current=Free", "Spin.Active current=Spin"}));
}

TEST_F(StateMachineTest, ChangingToNoneOnlyLeaves) {
    machine.ChangeState(&spin);
    machine.ChangeState(nullptr);
    EXPECT_EQ(calls.back(), "Spin.Deactive current=Spin");
    EXPECT_EQ(machine.CurrentState(), nullptr);
}

}  // namespace
