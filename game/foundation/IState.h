#pragma once

// One state of a StateMachine.
class IState {
public:
    virtual ~IState() = default;

    // The state has been entered.
    virtual void Active() = 0;
    // The state is being left.
    virtual void Deactive() = 0;
};
