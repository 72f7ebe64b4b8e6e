#pragma once

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

// The lobby's templates: the unlock popup ("UI/Popups/NewSlot") and the
// picture of each machine it shows ("UI/SlotIcons/" + the machine's name).
class LobbyTemplates {
public:
    static void Register(engine::Resources& resources);

private:
    static void BuildNewSlot(engine::GameObject& root);
};
