#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/text/Text.h"
#include "game/scenes/MachineValues.h"

namespace engine {
class Resources;
class Scene;
}  // namespace engine

class Slots;
class UIInGame;
class ReelController;

// Builds the screen every machine shares from its values: the backdrop, the
// top bar, the two reel sets side by side (the free-spin set one screen to
// the right, slid into view), the win presentation, the win row, the bet row
// and buttons, the paytable, the timed popups and the shop, wired to the
// machine's controller. A machine adds its controller, then calls the steps
// in order, putting its own features between them where they are drawn:
//
//     MachineSceneKit kit(scene, values);
//     auto& slots = kit.AddController<SlotsAfrica>();
//     kit.BuildReels();     // then the machine's pieces over the reels (ReelRow)
//     kit.BuildHud();       // then the machine's bonus game (Design)
//     kit.BuildOverlays();  // the paytable, the popups and the shop over everything
class MachineSceneKit {
public:
    static constexpr float DESIGN_WIDTH = 1080;
    static constexpr float DESIGN_HEIGHT = 1920;
    // The free-spin set stands one screen to the right.
    static constexpr float SET_OFFSET = DESIGN_WIDTH;

    MachineSceneKit(engine::Scene& scene, MachineValues values);

    // The machine's controller, on the services object beside the slot events.
    template <class Controller>
    Controller& AddController() {
        Controller& controller = _services->AddComponent<Controller>();
        Adopt(controller);
        return controller;
    }

    void BuildReels();
    void BuildHud();
    void BuildOverlays();

    // The icon templates "<name>/<id>" of the machine's look.
    static void RegisterIcons(engine::Resources& resources, const MachineValues& values);

    const MachineValues& Values() const { return _values; }
    engine::GameObject& Services() { return *_services; }
    engine::GameObject& Root() { return *_root; }
    // The centred design area the machine is laid out in.
    engine::GameObject& Design() { return *_design; }
    // The row that holds both reel sets and slides with them.
    engine::GameObject& ReelRow() { return *_row; }
    Slots& Controller() { return *_slots; }
    UIInGame& Ui() { return *_ui; }

    // Where reel `reel` stands, horizontally, in the standard or the free-spin set.
    float ReelCentreX(int reel, bool freeSpinSet = false) const;
    // The middle of the reels' window, vertically.
    float ReelsCentreY() const;
    int IconPixels() const { return static_cast<int>(_values.cell); }

    // Pieces in the machine's look.
    engine::Text& Caption(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                          const std::string& text, int size, engine::Color color = engine::Color::White()) const;
    static engine::GameObject& PanelBox(engine::GameObject& parent, const std::string& name, engine::Rect rect,
                                        engine::Color top, engine::Color bottom);
    engine::GameObject& WoodPanel(engine::GameObject& parent, const std::string& name, engine::Rect rect) const;
    // A fountain of coins that plays when told.
    static engine::ParticleEmitter& Sparkles(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                                             engine::Color from, engine::Color to);

private:
    void Adopt(Slots& slots);
    float ReelsLeft() const;
    void BuildReelSet(const std::string& name, float x, ReelController& controller, bool freeSpinSet,
                      engine::Color frameTop, engine::Color frameBottom);
    void BuildReel(engine::GameObject& set, int index, ReelController& controller, bool freeSpinSet);
    void BuildTopBar(engine::GameObject& hud);
    void BuildWinRow(engine::GameObject& hud);
    void BuildControls(engine::GameObject& hud);
    void BuildPopups();
    void BuildBigWin();
    engine::GameObject& TimedPopup(const std::string& name, const std::string& title, engine::Color top,
                                   engine::Color bottom);
    void BuildPaytable();
    void PayRow(engine::GameObject& page, int id, float y);
    void NotePage(engine::GameObject& row);

    MachineValues _values;
    engine::Scene* _scene;
    engine::GameObject* _root = nullptr;
    engine::GameObject* _services = nullptr;
    engine::GameObject* _design = nullptr;
    engine::GameObject* _row = nullptr;
    Slots* _slots = nullptr;
    UIInGame* _ui = nullptr;
};
