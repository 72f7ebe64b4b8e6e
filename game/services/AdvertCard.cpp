/*
 * Builds the card that stands in for an advert of the local network and keeps it in step with that
 * network. Present assembles the objects and wires the close button, then Update polls the network
 * for the seconds left and destroys the card once the advert no longer shows.
 */
#include "game/services/AdvertCard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UIArt.h"
#include "game/services/AdsManager.h"

using engine::Color;
using engine::GameObject;

void AdvertCard::Present(platform::LocalAdNetwork& network, platform::AdFormat format) {
    AdsManager* manager = AdsManager::Instance();
    if (!manager) return;
    GameObject& root = SceneKit::Fill(manager->Owner(), NAME);
    // Opaque and a hit target: nothing of the game takes a press under it.
    SceneKit::Picture(root, nullptr, Color::Rgb(0x101828));
    GameObject& area = SceneKit::DesignArea(root);
    AdvertCard& card = root.AddComponent<AdvertCard>();
    // The card holds only a weak link, so it never keeps the network alive and can tell when it
    // has gone.
    card.network = network.Lifeline();
    card.format = format;

    GameObject& panel = SceneKit::Box(area, "Panel", {{90, 460}, {900, 1000}});
    SceneKit::Picture(panel, UIArt::Panel(Color::Rgb(0x3B5BA5), Color::Rgb(0x1A2550)));
    const bool rewarded = format == platform::AdFormat::RewardedVideo;
    SceneKit::Label(SceneKit::Box(panel, "Kind", {{0, 80}, {900, 120}}), rewarded ? "REWARDED VIDEO" : "ADVERT", 80,
                    Color::Rgb(0xFFD34D), engine::FontFace::CondensedBold);
    SceneKit::Label(SceneKit::Box(panel, "Pitch", {{60, 300}, {780, 200}}), "Your advert\ncould be here!", 64);
    card.countdown = SceneKit::Label(SceneKit::Box(panel, "Countdown", {{0, 560}, {900, 160}}), "", 110,
                                     Color::Rgb(0x8FD3FF), engine::FontFace::CondensedBold);
    engine::Button& close =
        SceneKit::PressButton(panel, CLOSE, {{250, 800}, {400, 120}}, "", "Close", Color::Rgb(0xB8323A));
    close.onClick.Subscribe([&card] {
        if (platform::LocalAdNetwork* shown = card.Network()) shown->Close(card.format);
    });
    card.closeButton = close;
    // Run once now so the countdown is filled and the close button hidden before the first regular
    // update.
    card.Update();
}

GameObject& AdvertCard::BuildLoadingScreen(GameObject& parent) {
    GameObject& screen = SceneKit::Fill(parent, "LoadingAdverts");
    SceneKit::Picture(screen, nullptr, Color{0, 0, 0, 0.7f});
    SceneKit::Label(SceneKit::Fill(screen, "Caption"), "Loading...", 80);
    screen.SetActive(false);
    return screen;
}

platform::LocalAdNetwork* AdvertCard::Network() const {
    // An expired link gives null, which Update treats like an advert that has ended and the close
    // handler ignores.
    const auto alive = network.lock();
    return alive ? *alive : nullptr;
}

void AdvertCard::Update() {
    platform::LocalAdNetwork* shown = Network();
    if (!shown || !shown->IsShowing(format)) {
        GameObject::Destroy(Owner());
        return;
    }
    const float left = shown->SecondsLeft(format);
    // Rounding up keeps a number on screen until time is really out: 4.2 shows 5 and 0.3 shows 1,
    // then at 0 the text empties and the close button appears.
    if (countdown) countdown->text = left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "";
    if (closeButton) closeButton->Owner().SetActive(left <= 0);
}
