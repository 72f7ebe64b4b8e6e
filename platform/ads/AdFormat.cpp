/*
 * Gives an ad format's name in words; any value but RewardedVideo reads as interstitial.
 */
#include "platform/ads/AdFormat.h"

namespace platform {

std::string_view AdFormatName(AdFormat format) {
    return format == AdFormat::RewardedVideo ? "rewarded video" : "interstitial";
}

}  // namespace platform
