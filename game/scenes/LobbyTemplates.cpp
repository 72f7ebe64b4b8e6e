/*
 * Registers builder functions for the popup that announces an unlocked machine and for one icon
 * per machine. Nothing is built during Register: each builder runs later on a root object it is
 * given, and fills it. The popup leaves an empty slot for the icon, and its two buttons call
 * straight into the NewSlot component on the root.
 */
#include "game/scenes/LobbyTemplates.h"

#include <string>

#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "game/art/SymbolArt.h"
#include "game/net/records/SlotsType.h"
#include "game/scenes/MachineTitles.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartArt.h"
#include "game/scenes/UIArt.h"
#include "game/ui/PopupTemplates.h"
#include "game/ui/lobby/NewSlot.h"

using engine::Color;
using engine::GameObject;

namespace {
// Used both for drawing the symbol and for the popup's slot, so the picture is shown at the size
// it was drawn.
constexpr int ICON_SIZE = 420;

void BuildSlotIcon(GameObject& root, SlotsType type) {
    const std::string name(SlotsTypes::Name(type));
    root.transform.Stretch();
    SceneKit::Picture(root, SymbolArt::Card(StartArt::ThemeOf(name), 1, ICON_SIZE)).raycastTarget = false;
    // Centred 40 below the icon's lower edge and wider than the icon, so the title overhangs its
    // root on three sides; the popup's layout leaves room for that.
    GameObject& title = UIArt::Place(root, "Title", {0.5f, 1}, {700, 110}, {0, 40});
    UIArt::Label(title, "Text", MachineTitles::Of(name), 80, UIArt::GOLD);
}
}  // namespace

void LobbyTemplates::Register(engine::Resources& resources) {
    PopupTemplates::Register<NewSlot>(resources, "NewSlot", BuildNewSlot);
    for (const SlotsType type : SlotsTypes::ALL) {
        // The lambda copies `type`, since it outlives the loop variable. The key is the folder
        // plus the machine's name, so a lookup must use the same spelling.
        resources.Register(NewSlot::ICON_FOLDER + std::string(SlotsTypes::Name(type)),
                           [type](GameObject& root) { BuildSlotIcon(root, type); });
    }
}

void LobbyTemplates::BuildNewSlot(GameObject& root) {
    root.transform.Stretch();
    SceneKit::Picture(UIArt::Fill(root, "Dim"), StartArt::Dimmer());
    GameObject& frame = UIArt::Place(root, "Frame", {0.5f, 0.5f}, {900, 1120});
    UIArt::PanelImage(frame, UIArt::BERRY_TOP, UIArt::NIGHT_BOTTOM);
    GameObject& header = UIArt::Place(frame, "Title", {0.5f, 0}, {840, 110}, {0, 100});
    UIArt::Label(header, "Text", "NEW MACHINE UNLOCKED!", 62, UIArt::GOLD);
    // Spans 210 to 630 in the frame; an icon's title reaches 95 lower, to 725, still clear of the
    // buttons that begin at 935.
    GameObject& picture = UIArt::Place(frame, "SlotImage", {0.5f, 0}, {ICON_SIZE, ICON_SIZE}, {0, 420});
    auto& popup = root.AddComponent<NewSlot>();
    popup.slotImage = picture;
    popup.TargetOpenAnimation = frame;
    engine::Button& later = UIArt::CandyButton(frame, "Later", "Later", {0.5f, 1}, {340, 130}, Color::Rgb(0x9575CD),
                                               Color::Rgb(0x4527A0), {-200, -120});
    // Holds a plain reference to the popup, which relies on the button living below the root that
    // owns the component.
    later.onClick.Subscribe([&popup] { popup.LaterButton(); });
    engine::Button& play = UIArt::CandyButton(frame, "PlayNow", "Play now", {0.5f, 1}, {340, 130}, UIArt::GREEN_TOP,
                                              UIArt::GREEN_BOTTOM, {200, -120});
    play.onClick.Subscribe([&popup] { popup.PlayNow(); });
}
