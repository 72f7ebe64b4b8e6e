/*
 * Plays an advert's life through as a timed state machine, one slot per format: loading, loaded,
 * showing, then empty again. Update runs the clocks first and then drains a queue of listener
 * calls, which the other methods only fill, so the listener is not called from inside Show or
 * Close. The slot changes before its event is queued, so a listener that asks the network finds
 * the new state.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>

namespace platform {

LocalAdNetwork::LocalAdNetwork(Options options, Presenter presenter)
    : _options(std::move(options)), _presenter(std::move(presenter)) {}

void LocalAdNetwork::Initialize(const std::string&, AdListener& listener) { _listener = &listener; }

void LocalAdNetwork::Load(AdFormat format, const std::string&) { Of(format) = {Phase::Loading, _options.loadSeconds}; }

bool LocalAdNetwork::IsLoaded(AdFormat format) const { return Of(format).phase == Phase::Loaded; }

bool LocalAdNetwork::IsShowing(AdFormat format) const { return Of(format).phase == Phase::Showing; }

bool LocalAdNetwork::Show(AdFormat format) {
    Advert& advert = Of(format);
    if (advert.phase != Phase::Loaded) return false;
    // Opening and started are queued before the presenter runs, so even if it closes or fails the
    // advert at once, the listener hears those two first.
    advert = {Phase::Showing, _options.showSeconds};
    Tell([format](AdListener& listener) { listener.OnAdOpening(format); });
    Tell([format](AdListener& listener) { listener.OnAdStarted(format); });
    if (_presenter) _presenter(*this, format);
    return true;
}

void LocalAdNetwork::Destroy(AdFormat format) { Of(format) = {}; }

float LocalAdNetwork::SecondsLeft(AdFormat format) const {
    return IsShowing(format) ? std::max(0.0f, Of(format).seconds) : 0;
}

bool LocalAdNetwork::Close(AdFormat format) {
    if (!IsShowing(format) || SecondsLeft(format) > 0) return false;
    // Emptying the slot first makes a second Close return false, so the reward is queued once,
    // ahead of the close.
    Of(format) = {};
    if (format == AdFormat::RewardedVideo) {
        Tell([format, amount = _options.rewardAmount, type = _options.rewardType](AdListener& listener) {
            listener.OnAdRewarded(format, amount, type);
        });
    }
    Tell([format](AdListener& listener) { listener.OnAdClosed(format); });
    return true;
}

void LocalAdNetwork::FailShowing(AdFormat format, const std::string& message) {
    if (!IsShowing(format)) return;
    Of(format) = {};
    Tell([format, message](AdListener& listener) { listener.OnAdFailedToShow(format, message); });
}

// With loadSeconds 1 and frames of 0.4, the rest goes 0.6, 0.2, -0.2, and the third frame finishes
// the load. A showing advert just counts on below zero, which SecondsLeft clamps to 0; it stays up
// until closed, failed, destroyed or replaced.
void LocalAdNetwork::Advance(AdFormat format, float seconds) {
    Advert& advert = Of(format);
    if (advert.phase != Phase::Loading && advert.phase != Phase::Showing) return;
    advert.seconds -= seconds;
    if (advert.phase != Phase::Loading || advert.seconds > 0) return;
    if (_options.failLoading) {
        advert = {};
        Tell([format](AdListener& listener) { listener.OnAdFailedToLoad(format, "No fill"); });
    } else {
        advert = {Phase::Loaded, 0};
        Tell([format](AdListener& listener) { listener.OnAdLoaded(format); });
    }
}

void LocalAdNetwork::Tell(std::function<void(AdListener&)> call) { _pending.push_back(std::move(call)); }

void LocalAdNetwork::Update(float unscaledSeconds) {
    Advance(AdFormat::RewardedVideo, unscaledSeconds);
    Advance(AdFormat::Interstitial, unscaledSeconds);
    // A listener call may destroy the network. The weak pointer is tested before _pending is
    // touched again, and the running call sits in a local, already off the queue. Calls queued
    // meanwhile go out in this same Update.
    std::weak_ptr<LocalAdNetwork*> alive = _lifeline;
    while (!alive.expired() && !_pending.empty()) {
        auto call = std::move(_pending.front());
        _pending.pop_front();
        if (_listener) call(*_listener);
    }
}

}  // namespace platform
