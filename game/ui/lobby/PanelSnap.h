#pragma once

#include <span>

// The snap positions of a paged strip: which panel the content is nearest
// to. Panel 0 is the strip's lead-in and is never chosen; of two panels
// equally near, the lower wins.
class PanelSnap {
public:
    // The content speed (canvas px/s) below which a released strip snaps.
    static constexpr float SNAP_SPEED_LIMIT = 400;

    // The nearest panel from 1 on, or `current` when there is none but panel 0.
    static int Nearest(float x, std::span<const float> positions, int current);
    // The smooth (Hermite) step from `from` towards `to` by share t, clamped to 0..1.
    static float SmoothStep(float from, float to, float t);
};
