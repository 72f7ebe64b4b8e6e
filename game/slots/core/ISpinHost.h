#pragma once

#include <functional>
#include <vector>

#include "game/slots/core/SlotEnums.h"

// What a spin state asks of its machine.
class ISpinHost {
public:
    virtual ~ISpinHost() = default;
    virtual int Bet() const = 0;
    // Takes the bet off the balance shown.
    virtual void ReduceBalance(int value) = 0;
    // Asks the server for the spin; `onAnswer` runs once a readable result is held.
    virtual void TakeSpinData(std::function<void()> onAnswer) = 0;
    // The latest result's stop offsets.
    virtual std::vector<int> Offsets() const = 0;
    virtual void ShowFreespinCount() = 0;
    // Starts the end-of-spin chain.
    virtual void FinishSpin() = 0;
};
