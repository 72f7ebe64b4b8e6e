#pragma once

#include <string>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

struct GalleryOptions {
    bool spinning = false;  // reels scroll and the particles keep coming (the render bench's load)
};

// A scene that shows what the art kit, text and renderer can do: a HUD, a
// masked reel window of five reels (one per theme, a tall character filled
// over two rows), every symbol of every theme, text samples, buttons, a
// wheel, fills and a particle burst. Built for the eye and for tests.
class Gallery {
public:
    static constexpr const char* SCENE_NAME = "Gallery";
    // Frames after which the burst is spread out nicely for a screenshot.
    static constexpr int SETTLE_FRAMES = 14;

    static void Build(engine::Scene& scene, const GalleryOptions& options = {});
    static void Register(engine::SceneManager& scenes, const GalleryOptions& options = {});
};
