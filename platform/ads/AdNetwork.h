#pragma once

#include <string>

#include "platform/ads/AdFormat.h"
#include "platform/ads/AdListener.h"

namespace platform {

// An ad network's client: one advert of each format at a time, loaded by
// unit id, shown over the game and then used up.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& appId, AdListener& listener) = 0;
    // Loads an advert of the format, replacing the one held (loaded or not).
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    // Shows the loaded advert; false when there is none.
    virtual bool Show(AdFormat format) = 0;
    // Drops the advert of the format, on screen or not, without a word to the listener.
    virtual void Destroy(AdFormat format) = 0;
    // Advances the network by a frame of real time and delivers its answers.
    virtual void Update(float unscaledSeconds) = 0;
};

}  // namespace platform
