#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/text/Text.h"

// The player's coins and gems, drawn from the player model when enabled and
// again whenever the player record changes.
class BalanceBar : public engine::Component {
public:
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> gemsText;

    void Redraw();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<engine::Event<>::Id> _updateSubscription;
};
