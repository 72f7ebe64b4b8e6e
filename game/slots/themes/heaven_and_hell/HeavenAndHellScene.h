#pragma once

namespace engine {
class Resources;
class Scene;
}  // namespace engine

// The Heaven and Hell machine's scene and templates: the sky over the
// flames, the two reel sets stopping from the outside in, the tall angel and
// demon pictures, the wild spread's trails and bursts, the HUD, the popups
// and the wheel game, all drawn by the art kit.
class HeavenAndHellScene {
public:
    static constexpr const char* NAME = "HEAVENHELL";

    // The icon templates ("HEAVENHELL/<id>").
    static void RegisterTemplates(engine::Resources& resources);
    static void Build(engine::Scene& scene);
};
