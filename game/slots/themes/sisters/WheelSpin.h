#pragma once

// The free-spin wheel's arrow: it turns clockwise for FIRST_SECONDS at SPEED
// degrees a second, then at a third of that speed until it points at the
// server's sector. Sector 0 stands where the first phase ends and the others
// follow clockwise at equal steps, so the slow phase lasts longer the further
// the sector. A sector outside the wheel is logged and the arrow stops where
// the first phase ends.
class WheelSpin {
public:
    static constexpr float FIRST_SECONDS = 2.15f;
    static constexpr float SPEED = 500;
    static constexpr float SLOW_SPEED = SPEED / 3;
    // How long the arrow rests on the sector before the free spins start.
    static constexpr float REST_SECONDS = 1.5f;

    WheelSpin(int sector, int sectors);

    // The clockwise angle of sector i's middle from the arrow's start.
    static float SectorAngle(int sector, int sectors);

    float SlowSeconds() const { return _slowSeconds; }
    float Seconds() const { return FIRST_SECONDS + _slowSeconds; }
    // The clockwise turn after `seconds`, stopping at the end.
    float TurnAt(float seconds) const;
    bool Stopped(float seconds) const { return seconds >= Seconds(); }

private:
    float _slowSeconds = 0;
};
