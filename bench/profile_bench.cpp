// The profile window as a player meets it (the real clock, the embedded
// server, headless) with a friends list of 5 000. Figures:
// - from the press that opens the window to the frame in which the server's
//   fresh player record is shown; goal 150 ms. The first opening makes the
//   window's 5 000 friend rows and is reported apart (cold).
// - a frame of the Friends tab with its list scrolling: the engine's update
//   without drawing (goal 2 ms) and the software renderer's drawing at
//   1080 x 1920 (goal 6 ms), only the rows in view drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchClient.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/Player.h"
#include "game/startup/SceneController.h"
#include "game/ui/ProfileTab.h"
#include "game/ui/lobby/LobbyUI.h"
#include "game/ui/profile/FriendProfile.h"
#include "game/ui/profile/ProfileWindow.h"
#include "tests/support/TestFolders.h"

namespace {

using bench::Clock;
using bench::Seconds;

constexpr int FRIENDS = 5000;
constexpr float ROW_STRIDE = 144;

// One client for the whole program, in the lobby, whose player has 5 000
// friends, half of them with a picture.
class Game {
public:
    static Game& Get() {
        static Game game;
        return game;
    }

    bool Ready() const { return _ready; }
    engine::Engine& GetEngine() { return _client.GetEngine(); }
    ProfileWindow* Window() { return GetEngine().Scenes().FindObjectOfType<ProfileWindow>(); }

    // Seconds from the press to the frame that shows the refreshed record.
    double OpenProfile() {
        if (ProfileWindow* open = Window()) open->Close();
        const Clock::time_point press = Clock::now();
        LobbyUI::Instance()->OpenProfile(static_cast<int>(ProfileTab::Friends));
        while (GetEngine().Http().InFlight() > 0 && Seconds(press) < 5) _client.Frame();
        _client.Frame();
        return Window() ? Seconds(press) : -1;
    }
    double ColdOpen() const { return _coldOpen; }

private:
    Game() {
        if (!_client.Ready()) return;
        std::vector<Friend>& friends = Player::Instance()->Model().Friends();
        const std::shared_ptr<const engine::Sprite> picture = engine::Sprite::SolidColor(128, 128, {0.3f, 0.7f, 1, 1});
        for (int i = 0; i < FRIENDS; ++i) {
            friends.push_back({std::to_string(i), "Friend number " + std::to_string(i), i % 2 ? picture : nullptr});
        }
        SceneController::Instance()->ReturnToLobby();
        if (!_client.FramesUntil("Lobby")) return;
        _coldOpen = OpenProfile();
        _ready = _coldOpen >= 0;
    }

    bench::BenchClient _client{"profile-bench"};
    bool _ready = false;
    double _coldOpen = -1;
};

void BM_ProfileOpenToRefreshed(benchmark::State& state) {
    Game& game = Game::Get();
    bench::TimeEachRun(state, game.Ready(), "the profile did not open", [&game] { return game.OpenProfile(); });
    state.counters["cold_ms"] = game.ColdOpen() * 1e3;
}
BENCHMARK(BM_ProfileOpenToRefreshed)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The friends list thrown and gliding down; back to the top when it nears the end.
class ScrollingFriends {
public:
    ScrollingFriends() {
        engine::GameObject* panel = engine::GameObject::Find("FriendsPanel");
        engine::GameObject* view = panel ? panel->FindChild("Viewport") : nullptr;
        _scroll = view ? view->GetComponent<engine::ScrollView>() : nullptr;
    }
    bool Ready() const { return _scroll != nullptr; }
    void Stop() { _scroll->StopMovement(); }
    void KeepMoving() {
        if (_scroll->ContentPosition().y < -ROW_STRIDE * (FRIENDS - 50)) _scroll->SetContentPosition({0, 0});
        _scroll->SetVelocity({0, -3000});
    }

private:
    engine::ScrollView* _scroll = nullptr;
};

// The window open on Friends, the engine drawing nothing (a benchmark draws
// with its own renderer); none, with the benchmark skipped, when it does not open.
engine::Engine* OpenFriends(benchmark::State& state) {
    Game& game = Game::Get();
    if (!game.Ready() || game.OpenProfile() < 0) {
        state.SkipWithError("the profile did not open");
        return nullptr;
    }
    engine::Engine& engine = game.GetEngine();
    engine.AttachRenderer(nullptr);
    for (int frame = 0; frame < 10; ++frame) engine.Step();
    return &engine;
}

void BM_FriendsScrollUpdate(benchmark::State& state) {
    engine::Engine* engine = OpenFriends(state);
    if (!engine) return;
    ScrollingFriends list;
    if (!list.Ready()) return state.SkipWithError("no friends list");
    bench::StepFrames(state, *engine, [&list] { list.KeepMoving(); });
}
BENCHMARK(BM_FriendsScrollUpdate)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_FriendsScrollRenderAt1080x1920(benchmark::State& state) {
    engine::Engine* engine = OpenFriends(state);
    if (!engine) return;
    ScrollingFriends list;
    if (!list.Ready()) return state.SkipWithError("no friends list");
    const std::unique_ptr<engine::Renderer> renderer = bench::RenderFrames(
        state, *engine, [&list] { list.KeepMoving(); }, engine::Color::Black());
    // For the eye: the list where it stopped, with a friend's menu open.
    list.Stop();
    const engine::GameObject& rows = *engine::GameObject::Find("OnlineFriends");
    std::size_t shown = 0;
    while (shown < rows.ChildCount() && !rows.Child(shown).ActiveSelf()) ++shown;
    if (shown + 2 < rows.ChildCount()) rows.Child(shown + 2).GetComponent<FriendProfile>()->OpenSubMenu();
    engine->Step();
    renderer->Screenshot(engine->Scenes(), (testsupport::ArtifactFolder() / "profile_friends.png").string());
}
BENCHMARK(BM_FriendsScrollRenderAt1080x1920)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
