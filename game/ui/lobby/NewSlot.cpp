/*
 * Shows the machine named by SlotUnlock::slotTypeToShow, which has to be set before the popup is
 * created because Awake reads it once and keeps it. Awake then puts the machine's icon in place
 * and stops game time, which LaterButton starts again.
 */
#include "game/ui/lobby/NewSlot.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/services/GARequests.h"
#include "game/startup/SceneController.h"
#include "game/ui/lobby/SlotUnlock.h"

void NewSlot::Awake() {
    Popup::Awake();
    _newSlotType = SlotUnlock::slotTypeToShow;
    const std::string path = ICON_FOLDER + std::string(SlotsTypes::Name(_newSlotType));
    engine::Resources& resources = engine::Engine::Current().GetResources();
    const engine::Template* icon = resources.Load(path);
    // Checked before the time scale is touched: a popup that removes itself here must not leave
    // the game standing still with no button to press.
    if (!icon || !slotImage) {
        engine::GameObject::Destroy(Owner());
        return;
    }
    engine::Resources::Instantiate(*icon, slotImage.Get());
    engine::Time::SetTimeScale(0);
    GARequests::UnlockSlot();
}

void NewSlot::LaterButton() {
    engine::Time::SetTimeScale(1);
    engine::GameObject::Destroy(Owner());
    GARequests::UnlockSlotButton("Later");
}

void NewSlot::PlayNow() {
    const std::string name(SlotsTypes::Name(_newSlotType));
    if (SceneController* controller = SceneController::Instance()) controller->LoadScene(name);
    GARequests::UnlockSlotButton("PlayNow_" + name);
}
