#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class Player;

// In a machine scene: after a level-up that reaches another machine's
// required level, shows the unlock popup for it.
class NewSlotAnnouncer : public engine::Component {
public:
    // Shows the popup when the player's last level-up unlocked a machine.
    static void CheckNewSlotOpen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Player> _player;
    std::optional<engine::Event<>::Id> _levelUp;
};
