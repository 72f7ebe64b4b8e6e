#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/net/records/SlotsType.h"
#include "game/services/social/SocialSubscriptions.h"

// One machine button of the lobby: locks itself by the player's level against
// the slot list and opens the machine behind the loading screen when pressed.
// Its first child is the overlay that marks a machine out of play.
class SlotsButton : public engine::Component {
public:
    SlotsButton(SlotsType type, engine::Ref<engine::GameObject> lockPanel, engine::Ref<engine::Text> reqLevel,
                engine::Ref<engine::GameObject> locker)
        : type(type), _lockPanel(std::move(lockPanel)), _reqLevel(std::move(reqLevel)), _locker(std::move(locker)) {}

    SlotsType type;

    // Recomputes the lock and the press from the slot list and the player.
    void CheckLock();
    void OpenScene();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CheckWhenSlotListReady();
    void ShowOverlay(bool shown);

    engine::Ref<engine::GameObject> _lockPanel;
    engine::Ref<engine::Text> _reqLevel;
    engine::Ref<engine::GameObject> _locker;
    engine::Ref<engine::Button> _button;
    std::optional<engine::Event<>::Id> _open;
    std::optional<engine::Event<>::Id> _recordChanged;
    SocialSubscriptions _social;
};
