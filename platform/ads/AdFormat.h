/*
 * Tells the two kinds of advert apart.
 */
#pragma once

#include <string_view>

namespace platform {

// The values index LocalAdNetwork's two-slot array, so a third one needs a larger array.
enum class AdFormat { RewardedVideo, Interstitial };

std::string_view AdFormatName(AdFormat format);

}  // namespace platform
