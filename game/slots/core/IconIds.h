#pragma once

// The icon ids whose meaning every machine shares: the free-spin and bonus
// scatters and the wild (which Africa's lion respin also leaves on the centre
// cell as its fake wild).
struct IconIds {
    static constexpr int FREE_SPIN = 55;
    static constexpr int BONUS = 77;
    static constexpr int WILD = 99;
};
