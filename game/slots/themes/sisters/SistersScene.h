#pragma once

namespace engine {
class Resources;
class Scene;
}  // namespace engine

// The Sisters machine's scene and templates: the two season skies, five
// reels of four rows with tall sister pictures and the season wild, the
// lamps over the reels, the free-spin wheel, the HUD and the paytable.
class SistersScene {
public:
    static constexpr const char* NAME = "SISTERS";
    static constexpr float CELL = 145;
    static constexpr int ROWS = 4;

    // The icon templates ("SISTERS/<id>") and the sister cards ("Sisters/1", "Sisters/2").
    static void RegisterTemplates(engine::Resources& resources);
    static void Build(engine::Scene& scene);
};
