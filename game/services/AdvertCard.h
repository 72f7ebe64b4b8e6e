#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "platform/ads/LocalAdNetwork.h"

// The full-screen card of an advert of the local ad network: a countdown,
// then the close button (`CloseAdvert`). It goes when its advert does.
class AdvertCard : public engine::Component {
public:
    static constexpr const char* NAME = "AdvertCard";
    static constexpr const char* CLOSE = "CloseAdvert";

    // The local network's presenter: the card over everything, under the
    // advert controller's object (no controller, no card).
    static void Present(platform::LocalAdNetwork& network, platform::AdFormat format);
    // The overlay the controller shows while a rewarded video still loads.
    static engine::GameObject& BuildLoadingScreen(engine::GameObject& parent);

    std::weak_ptr<platform::LocalAdNetwork*> network;
    platform::AdFormat format = platform::AdFormat::Interstitial;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Button> closeButton;

protected:
    void Update() override;

private:
    platform::LocalAdNetwork* Network() const;
};
