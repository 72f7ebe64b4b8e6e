#pragma once

#include <string>

#include "platform/ads/AdFormat.h"

namespace platform {

// What an ad network tells the game about its adverts. Every call comes from
// AdNetwork::Update(), never from inside another call of the network.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void OnAdLoaded(AdFormat format) = 0;
    virtual void OnAdFailedToLoad(AdFormat format, const std::string& message) = 0;
    virtual void OnAdOpening(AdFormat format) = 0;
    virtual void OnAdStarted(AdFormat format) = 0;
    // A rewarded video was watched to its end.
    virtual void OnAdRewarded(AdFormat format, double amount, const std::string& type) = 0;
    virtual void OnAdClosed(AdFormat format) = 0;
    // An advert on screen broke off; no close follows.
    virtual void OnAdFailedToShow(AdFormat format, const std::string& message) = 0;
};

}  // namespace platform
