/*
 * Drives an Engine built on a VirtualClock by calling Step in a loop. Frame counts, durations and
 * conditions all come down to that call, and time-outs are read from the engine's own clock.
 */
#include "engine/testing/TestDriver.h"

#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/art/ArtCache.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/time/VirtualClock.h"

namespace engine {

TestDriver::TestDriver() : _engine(std::make_unique<Engine>(std::make_unique<VirtualClock>())) {}

void TestDriver::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) _engine->Step();
}

void TestDriver::RunFor(double seconds) {
    // The small tolerance keeps 1.0 s at 60 frames despite rounding.
    RunFrames(static_cast<int>(std::ceil(seconds / VirtualClock::FRAME_SECONDS - 1e-6)));
}

bool TestDriver::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const double deadline = _engine->GetClock().Now() + timeoutSeconds;
    while (!condition()) {
        // Tested after the condition, so a condition that comes true on the last step still
        // counts, and a zero time-out still checks once.
        if (_engine->GetClock().Now() >= deadline) return false;
        _engine->Step();
    }
    return true;
}

void TestDriver::ResetGlobals(const std::filesystem::path& dataFolder) {
    Preferences::DiscardShared();
    ArtCache::Clear();
    Application::ClearQuitRequest();
    std::string error;
    if (!DataFolder::Use(dataFolder, &error)) Log::Error("tests: " + error);
}

}  // namespace engine
