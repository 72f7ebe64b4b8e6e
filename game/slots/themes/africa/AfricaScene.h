#pragma once

namespace engine {
class Resources;
class Scene;
}  // namespace engine

// The Africa machine's scene and templates: the savanna backdrop, the two
// reel sets side by side, the HUD, the popups, the lion respin, the card
// table and the paytable, all drawn by the art kit.
class AfricaScene {
public:
    static constexpr const char* NAME = "AFRICA";

    // The icon templates ("AFRICA/<id>") and the bonus card ("AFRICA/Card").
    static void RegisterTemplates(engine::Resources& resources);
    static void Build(engine::Scene& scene);
};
