#pragma once

// The shape of the screen the game is drawn on: its aspect (width divided by
// height; below 1 in portrait) and the tests that pick a layout for it.
// Aspects between the ranges match none.
class AspectRatio {
public:
    // Not read by anything; kept for layouts that scale by it.
    static inline float AspectMultiplayer = 1;

    // The canvas's aspect, which follows the window's.
    static float Value();

    static bool Tablet3x4() { return Tablet3x4(Value()); }
    static bool Tablet8x5() { return Tablet8x5(Value()); }
    static bool Phone16x9() { return Phone16x9(Value()); }
    static bool Phone18x9() { return Phone18x9(Value()); }

    static bool Tablet3x4(float value) { return value > 0.7f && value <= 0.75f; }
    static bool Tablet8x5(float value) { return value > 0.58f && value <= 0.625f; }
    static bool Phone16x9(float value) { return value > 0.55f && value <= 0.5625f; }
    static bool Phone18x9(float value) { return value <= 0.5f; }

    // Logs the four tests.
    static void DebugAspect();
};
