/*
 * Drives a real SDL window on a virtual display and checks that SDL events come out as engine
 * input. Events are pushed into SDL's own queue, and the next RunFrames call picks them up, so
 * each check follows a frame. One window serves the whole test: minimum size first, then clicks,
 * hovering and leaving, and last the quit request.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "UITestScene.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "tests/support/VirtualDisplay.h"

using namespace engine;

namespace {

// Finds the window without help from the renderer: SDL numbers windows from 1, so the first few
// ids are tried. Null means none of the ids 1 to 15 is in use.
SDL_Window* OpenWindow() {
    for (Uint32 id = 1; id < 16; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

// x and y are window coordinates, not canvas ones. The event is only queued here; nothing reacts
// before a frame runs.
void PushMouseButton(SDL_Window* window, Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

}  // namespace

// The window shows the canvas at half size: a window point is half the canvas point.
// Only a real mouse hovers; a touch comes as a marked mouse and does not.
TEST(InputWindow, WindowMouseEventsReachTheCanvasPointsTheyShowTheWindowKeepsAMinimumSizeAndClosingQuits) {
    // Declared first so that it is destroyed last, after the scene that used the display.
    auto display = VirtualDisplay::Start();
    if (!display) GTEST_SKIP() << "Xvfb is not available";
    uitest::UIScene ui;
    int clicks = 0;
    ui.Box("Spin", {{400, 1000}, {200, 100}}).AddComponent<Button>().onClick.Subscribe([&] { ++clicks; });
    // 540 x 960 is half the 1080 x 1920 canvas, so window (250, 525) shows canvas (500, 1050),
    // inside the Spin box.
    auto renderer = Renderer::CreateWindowed({"Input test", 540, 960, true, false});
    ASSERT_TRUE(renderer);
    ui.driver.GetEngine().AttachRenderer(std::move(renderer));
    SDL_Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    int minWidth = 0;
    int minHeight = 0;
    SDL_GetWindowMinimumSize(window, &minWidth, &minHeight);
    EXPECT_EQ(minWidth, WindowOptions{}.minWidth);
    EXPECT_EQ(minHeight, WindowOptions{}.minHeight);

    PushMouseButton(window, SDL_MOUSEBUTTONDOWN, 250, 525);  // canvas (500, 1050)
    PushMouseButton(window, SDL_MOUSEBUTTONUP, 250, 525);
    ui.driver.RunFrames(1);
    EXPECT_EQ(clicks, 1);
    // Doubled, this is (1000, 2100), so a missing conversion would show up as a second click.
    PushMouseButton(window, SDL_MOUSEBUTTONDOWN, 500, 1050);  // the canvas point itself: off the button
    PushMouseButton(window, SDL_MOUSEBUTTONUP, 500, 1050);
    ui.driver.RunFrames(1);
    EXPECT_EQ(clicks, 1);

    Button& spin = *GameObject::Find("Spin")->GetComponent<Button>();
    const auto motion = [&](Uint32 which) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window);
        event.motion.which = which;
        event.motion.x = 250;
        event.motion.y = 525;
        SDL_PushEvent(&event);
        ui.driver.RunFrames(1);
    };
    // The touch goes first, while nothing hovers yet; after the real mouse the button would
    // already be hovered and the check would prove nothing.
    motion(SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(spin.IsHovered()) << "a finger does not hover";
    motion(0);
    EXPECT_TRUE(spin.IsHovered()) << "a mouse does";
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.windowID = SDL_GetWindowID(window);
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    SDL_PushEvent(&leave);
    ui.driver.RunFrames(1);
    EXPECT_FALSE(spin.IsHovered()) << "the mouse left the window";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ui.driver.RunFrames(1);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    ui.driver.GetEngine().AttachRenderer(nullptr);
}
