#pragma once

#include "engine/events/Event.h"

// The game's global events, each raised by its own operation.
class GameEvents {
public:
    // The player record changed: every live UI root redraws.
    static inline engine::Event<> OnUpdateUI;
    // A real-money purchase was credited.
    static inline engine::Event<> OnUpdateShop;
    // The server demands a newer client.
    static inline engine::Event<> OnValidationApp;

    static void UpdateUI();
    static void UpdateShop();
    static void TriggerValidationApp();
};
