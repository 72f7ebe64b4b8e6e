#pragma once

#include <concepts>

#include "game/foundation/IState.h"

// Holds the state in force; does not own the states. The old state is always
// left before the new one is stored and entered, so inside Deactive the
// current state is still the old one and inside Active it is already the new.
// T may still be incomplete where the machine type is named (states often
// refer to their machine), so the IState requirement is checked on use.
template <class T>
class StateMachine {
public:
    virtual ~StateMachine() = default;

    T* CurrentState() const { return _currentState; }

    // Changing to the state already in force does nothing. Changing to none
    // leaves the current state without entering another.
    virtual void ChangeState(T* state) {
        static_assert(std::derived_from<T, IState>, "states implement IState");
        if (state == _currentState) return;
        if (_currentState) _currentState->Deactive();
        _currentState = state;
        if (_currentState) _currentState->Active();
    }

private:
    T* _currentState = nullptr;
};
