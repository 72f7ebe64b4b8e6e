#pragma once

// The client as a player meets it, for the benchmarks of its screens: the
// real clock, the embedded server, a brand-new player's data folder with the
// terms accepted, headless at 1080 x 1920; the starter pack kept away.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/app/ClientApp.h"
#include "game/economy/FirstPurchasePopup.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

class BenchClient {
public:
    // `name` names the data folder and the failure message.
    explicit BenchClient(const std::string& name) {
        engine::Log::SetConsoleThreshold(engine::LogLevel::Error);
        std::string pattern = (std::filesystem::temp_directory_path() / ("slots-" + name + "-XXXXXX")).string();
        _dataFolder = ::mkdtemp(pattern.data());
        CommandLine commandLine;
        commandLine.headless = true;
        commandLine.dataDir = _dataFolder;
        commandLine.window = engine::Vec2{1080, 1920};
        _app = std::make_unique<ClientApp>(commandLine, std::filesystem::read_symlink("/proc/self/exe"));
        engine::DataFolder::Use(_dataFolder);
        engine::Preferences::Shared().SetInt(Terms::ID_TERMS, 1);
        FirstPurchasePopup::IsShowInSession = true;
        std::string failure;
        if (!_app->Prepare(&failure)) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), failure.c_str());
            return;
        }
        _ready = FramesUntil("");  // a new player lands in one of the machines in play
    }
    ~BenchClient() {
        _app.reset();
        std::filesystem::remove_all(_dataFolder);
    }
    BenchClient(const BenchClient&) = delete;
    BenchClient& operator=(const BenchClient&) = delete;

    bool Ready() const { return _ready; }
    engine::Engine& GetEngine() { return _app->GetEngine(); }
    void Frame() { _app->Frame(); }

    // Runs frames until `scene` (any scene after the start when empty) is active
    // with its loading screen gone; false after 20 s.
    bool FramesUntil(const std::string& scene) {
        const Clock::time_point start = Clock::now();
        while (Seconds(start) < 20) {
            _app->Frame();
            const auto* controller = GetEngine().Scenes().FindObjectOfType<SceneController>();
            const std::string active = GetEngine().Scenes().ActiveSceneName();
            const bool there = scene.empty() ? !active.empty() && active != "StartScene" : active == scene;
            if (there && controller && !controller->IsLoading()) return true;
        }
        return false;
    }

private:
    std::filesystem::path _dataFolder;
    std::unique_ptr<ClientApp> _app;
    bool _ready = false;
};

}  // namespace bench
