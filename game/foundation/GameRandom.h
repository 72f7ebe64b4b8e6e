#pragma once

#include <cstddef>
#include <cstdint>

// The client's one source of chance (loading-bar values, the first machine of
// a new player). Seeded from the system unless --seed fixes it, so a run can
// be repeated exactly.
class GameRandom {
public:
    static void Seed(std::uint64_t seed);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [0, count); 0 when count is 0.
    static std::size_t Index(std::size_t count);
};
