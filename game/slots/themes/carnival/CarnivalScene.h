#pragma once

namespace engine {
class Resources;
class Scene;
}  // namespace engine

// The Carnival machine's scene and templates: the masquerade night, the two
// reel sets of four rows with their tall characters, the three masks over
// reels 0, 2 and 4, the sparks of the wild multiply, the HUD, the popups,
// the mask game and the paytable, all drawn by the art kit.
class CarnivalScene {
public:
    static constexpr const char* NAME = "CARNIVAL";
    // The language key of the free-spin note.
    static constexpr const char* FREE_SPINS_KEY = "CARNIVAL_FREESPINS_INFO";

    // The icon templates ("CARNIVAL/<id>"), each character with its tall picture.
    static void RegisterTemplates(engine::Resources& resources);
    static void Build(engine::Scene& scene);
};
