/*
 * Looks up the ship's angles and picks the shorter way round.
 */
#include "game/slots/themes/vikings/ShipCourse.h"

#include <cmath>

std::optional<float> ShipCourse::AngleOf(int shipPos) {
    if (shipPos < 0 || shipPos >= static_cast<int>(ROTATIONS.size())) return std::nullopt;
    return ROTATIONS[static_cast<std::size_t>(shipPos)];
}

// From 170 to -170 the difference of -340 becomes 20, giving 190.
float ShipCourse::ShortestTo(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    return from + delta;
}
