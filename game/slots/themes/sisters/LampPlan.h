#pragma once

// How many of the lamps a win lights: none below two, never more than there
// are lamps (a larger count is logged), and all of them fly together when
// every lamp is lit.
class LampPlan {
public:
    static constexpr int LAMPS = 5;
    static constexpr int FEWEST = 2;
    static constexpr float FLY_DELAY = 1;
    static constexpr float FLY_SECONDS = 1;
    // How long the lights stay on: past the flight, for the lights to gather.
    static constexpr float LIT_SECONDS = 3;

    explicit LampPlan(int count, int lamps = LAMPS);

    int Lit() const { return _lit; }
    bool Flies() const { return _flies; }

private:
    int _lit = 0;
    bool _flies = false;
};
