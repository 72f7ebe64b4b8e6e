#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdNetwork.h"

namespace platform {

// An ad network on this machine: an advert "loads" after a short delay (or
// fails to, when told so), and one shown runs a countdown, after which the
// player may close it. What the player sees is drawn by the presenter, which
// is called when an advert goes on screen and drives it through SecondsLeft,
// Close and FailShowing.
class LocalAdNetwork final : public AdNetwork {
public:
    struct Options {
        float loadSeconds = 1;
        bool failLoading = false;
        float showSeconds = 5;
        double rewardAmount = 1;
        std::string rewardType = "reward";
    };
    using Presenter = std::function<void(LocalAdNetwork& network, AdFormat format)>;

    explicit LocalAdNetwork(Options options, Presenter presenter = {});

    void Initialize(const std::string& appId, AdListener& listener) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsLoaded(AdFormat format) const override;
    bool Show(AdFormat format) override;
    void Destroy(AdFormat format) override;
    void Update(float unscaledSeconds) override;

    bool IsShowing(AdFormat format) const;
    // Seconds until the advert on screen may be closed; 0 once it may.
    float SecondsLeft(AdFormat format) const;
    // Closes the advert on screen once its countdown is over (a rewarded
    // video then grants its reward); false before that, or with none shown.
    bool Close(AdFormat format);
    // The advert on screen breaks off, as a lost stream would.
    void FailShowing(AdFormat format, const std::string& message);

    // Reads as expired once the network is gone, for a presenter's objects.
    std::weak_ptr<LocalAdNetwork*> Lifeline() const { return _lifeline; }

private:
    enum class Phase { None, Loading, Loaded, Showing };
    struct Advert {
        Phase phase = Phase::None;
        float seconds = 0;  // of loading left, or of the countdown
    };

    Advert& Of(AdFormat format) { return _adverts[static_cast<std::size_t>(format)]; }
    const Advert& Of(AdFormat format) const { return _adverts[static_cast<std::size_t>(format)]; }
    void Advance(AdFormat format, float seconds);
    void Tell(std::function<void(AdListener&)> call);

    Options _options;
    Presenter _presenter;
    AdListener* _listener = nullptr;
    std::array<Advert, 2> _adverts;
    std::deque<std::function<void(AdListener&)>> _pending;
    std::shared_ptr<LocalAdNetwork*> _lifeline = std::make_shared<LocalAdNetwork*>(this);
};

}  // namespace platform
