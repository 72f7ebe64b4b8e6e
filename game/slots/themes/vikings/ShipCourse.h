#pragma once

#include <array>
#include <optional>

// Where the ship points for each of its nine places, and the shortest turn
// from one angle to another. The angles are counter-clockwise degrees from
// upright (place 0 leans furthest left, 8 furthest right); the engine turns
// clockwise, so the ship's rotation is the angle's negative.
class ShipCourse {
public:
    static constexpr std::array<float, 9> ROTATIONS{82, 62, 42, 22, 2, -19, -39, -61, -82};

    // The counter-clockwise angle of a place; none outside 0-8.
    static std::optional<float> AngleOf(int shipPos);
    // The engine rotation (clockwise degrees) that shows `angle`.
    static float RotationOf(float angle) { return -angle; }
    // The rotation to turn to from `from` to show `to` the short way round:
    // `to` moved by whole turns to lie within half a turn of `from`.
    static float ShortestTo(float from, float to);
};
