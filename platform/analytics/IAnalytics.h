#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/analytics/BusinessEvent.h"

namespace platform {

// Resource flows: the player gains (source) or spends (sink) a currency.
enum class ResourceFlow { Source, Sink };
enum class AdAction { Request, Loaded, FailedShow, Show };
enum class AdType { Interstitial, RewardedVideo };

std::string_view ResourceFlowName(ResourceFlow flow);
std::string_view AdActionName(AdAction action);
std::string_view AdTypeName(AdType type);

// The analytics service's client. Every call is fire-and-forget: it never
// blocks on the service, never throws and reports no failure back; a service
// that cannot deliver drops events on its own.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // Once per run, when the player has passed the terms; later calls are ignored.
    virtual void StartUp() = 0;
    // A colon-separated event id ("Level:Up:3"), with a value when given.
    virtual void DesignEvent(std::string_view id, std::optional<double> value = std::nullopt) = 0;
    virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, std::int64_t amount,
                               std::string_view itemType, std::string_view itemId) = 0;
    virtual void Business(const BusinessEvent& event) = 0;
    virtual void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) = 0;
};

}  // namespace platform
