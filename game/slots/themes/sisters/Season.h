#pragma once

struct SpinResult;

enum class Season { Summer = 0, Winter = 1 };

// The season a spin result plays in, and the sister card that shows it.
class SisterMode {
public:
    static Season Of(const SpinResult& result);
    // "1" in summer, "2" in winter.
    static int Card(Season season) { return season == Season::Summer ? 1 : 2; }
};
