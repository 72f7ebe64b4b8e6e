/*
 * Passes each call on to the subscribers of the matching event.
 */
#include "game/foundation/GameEvents.h"

void GameEvents::UpdateUI() { OnUpdateUI.Invoke(); }

void GameEvents::UpdateShop() { OnUpdateShop.Invoke(); }

void GameEvents::TriggerValidationApp() { OnValidationApp.Invoke(); }
