#pragma once

#include <string>

#include "game/net/records/SlotsType.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// Builds the scene "Lobby": the balances, avatar and level bar along the top,
// the paged strip of machine buttons in the middle, the timed reward and the
// shop, friends and options buttons along the bottom, the windows and the
// shop over them. Laid out by anchors, so every window shape keeps each part
// whole: the top and bottom bars hold to their edges, the strip to the middle.
class LobbySceneBuilder {
public:
    static constexpr const char* NAME = "Lobby";
    static constexpr float CARD_WIDTH = 600;
    static constexpr float CARD_HEIGHT = 830;
    static constexpr float CARD_GAP = 50;

    static void Build(engine::Scene& scene);
    // The button named "Open" + the machine's name, locked and opened by SlotsButton.
    static engine::GameObject& MachineCard(engine::GameObject& content, SlotsType type, float x);

private:
    static void TopBar(engine::GameObject& ui, class LobbyUI& lobby);
    static void Strip(engine::GameObject& ui);
    static void TimedReward(engine::GameObject& ui);
    static void BottomBar(engine::GameObject& ui, class LobbyUI& lobby);
    // The social login and logout, under the top bar's right end.
    static class FacebookLoginBtn& SocialButtons(engine::GameObject& ui);
};
