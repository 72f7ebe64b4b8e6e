#pragma once

#include <cstdint>

namespace engine {

// The current frame's times, as the game reads them. Scaled time follows the
// time scale (0 stops it: windows pause the game this way); unscaled and real
// time go on regardless. Set by the engine once per frame.
namespace detail {
struct TimeState {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double timeScale = 1;
    double fixedAccumulator = 0;
    std::uint64_t frameCount = 0;
};
}  // namespace detail

class Time {
public:
    static constexpr double FIXED_DELTA_TIME = 0.02;

    static float DeltaTime() { return static_cast<float>(_state.deltaTime); }
    static float UnscaledDeltaTime() { return static_cast<float>(_state.unscaledDeltaTime); }
    // Scaled seconds since the engine started.
    static double TimeSinceStart() { return _state.time; }
    static double UnscaledTime() { return _state.unscaledTime; }
    // Seconds of the engine's clock since it started (virtual on a virtual clock).
    static double RealtimeSinceStartup() { return _state.realtime; }
    static float TimeScale() { return static_cast<float>(_state.timeScale); }
    static void SetTimeScale(float scale) { _state.timeScale = scale < 0 ? 0 : scale; }
    static float FixedDeltaTime() { return static_cast<float>(FIXED_DELTA_TIME); }
    static std::uint64_t FrameCount() { return _state.frameCount; }

private:
    friend class Engine;

    static void Reset() { _state = detail::TimeState{}; }
    static void BeginFrame(double frameSeconds, double realtime);
    // How many fixed steps this frame owes; consumes them.
    static int TakeFixedSteps();

    static inline detail::TimeState _state;
};

}  // namespace engine
