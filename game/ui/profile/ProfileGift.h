#pragma once

#include <ctime>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

// One received gift of the profile's gifts list, placed by the layout: it
// shows when it arrived, and thanking for it removes it.
class ProfileGift : public engine::Component {
public:
    engine::Ref<engine::Button> thanksButton;
    engine::Ref<engine::Text> friendName;
    engine::Ref<engine::Text> dateOfGift;
    engine::Ref<engine::Text> giftCount;

    // The local date and time as the gift shows it ("12/25/2026 08:15:00").
    static std::string DateText(std::time_t when);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Event<>::Id _thanksSubscription = 0;
};
