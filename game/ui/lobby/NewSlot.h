#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/net/records/SlotsType.h"
#include "game/ui/Popup.h"

// Announces a machine that a level-up unlocked, over the machine being played,
// which stands still until the player picks "Later" or "Play now".
class NewSlot : public Popup {
public:
    static constexpr const char* ICON_FOLDER = "UI/SlotIcons/";

    // Where the machine's picture goes.
    engine::Ref<engine::GameObject> slotImage;

    SlotsType NewSlotType() const { return _newSlotType; }

    void LaterButton();
    void PlayNow();

protected:
    void Awake() override;

private:
    SlotsType _newSlotType = SlotsType::AFRICA;
};
