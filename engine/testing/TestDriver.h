#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

// Runs an engine on the virtual clock for tests and headless tools: frames,
// seconds of game clock, or until something holds; never sleeps.
class TestDriver {
public:
    TestDriver();
    Engine& GetEngine() { return *_engine; }

    void RunFrames(int frames);
    // Whole frames covering at least that many seconds of the engine clock.
    void RunFor(double seconds);
    // Steps until the condition holds (checked before each frame); false when
    // the time-out (engine-clock seconds) passed first.
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 30);

    // Puts the engine's process-wide state back as a new process has it, with
    // `dataFolder` as the data folder: the shared preferences are forgotten
    // unsaved, generated art and a requested quit dropped.
    // Whatever runs tests calls it before each one, so that tests pass in any
    // order and none writes into another's folder.
    static void ResetGlobals(const std::filesystem::path& dataFolder);

private:
    std::unique_ptr<Engine> _engine;
};

}  // namespace engine
