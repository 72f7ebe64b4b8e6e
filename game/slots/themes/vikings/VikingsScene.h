#pragma once

namespace engine {
class Resources;
class Scene;
}  // namespace engine

// The Vikings machine's scene and templates: the northern sea, the two reel
// sets of 3, 4, 4, 4 and 3 rows with their cell frames, the ship's course over
// each, the free-spin indicators, the sticky respins, the HUD, the
// shield-and-rune game and the paytable, all drawn by the art kit.
class VikingsScene {
public:
    static constexpr const char* NAME = "VIKINGS";

    // The icon templates ("VIKINGS/<id>") and the sticky card's landing burst.
    static void RegisterTemplates(engine::Resources& resources);
    static void Build(engine::Scene& scene);
};
