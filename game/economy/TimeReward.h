#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/text/Text.h"

struct BaseResponsePlayer;

namespace Tarvo_TimeReward {

// The lobby's free coins: counts down to the player's nextTimedReward and,
// once it is due, shakes its icon and turns its glow until the player claims
// it. The server decides when and how much; the reward popup's OK applies the
// player record the server answered with.
class TimeReward : public engine::Component {
public:
    static constexpr double SHAKE_SECONDS = 1;
    static constexpr float SUN_DEGREES_PER_SECOND = -25;
    static constexpr std::int64_t COINS_PER_LEVEL = 50000;
    static constexpr const char* PRESS_NAME = "GetTimeReward";

    struct Parts {
        engine::Ref<engine::GameObject> icon;
        engine::Ref<engine::Text> timeText;
        engine::Ref<engine::GameObject> sunShine;  // shown, and turning, while the reward is ready
        engine::Ref<engine::Text> caption;
        std::string getRewardText;  // the caption while the reward is ready
        std::string waitRewardText;  // the caption while it counts down
        // The caption's box: as the layout made it while the reward counts
        // down, reaching down to the widget's bottom while it is ready.
        engine::Ref<engine::GameObject> captionArea;
    };

    explicit TimeReward(Parts parts)
        : _parts(std::move(parts)),
          _captionWaitBottom(_parts.captionArea ? _parts.captionArea->transform.anchorMax.y : 1) {}

    // Seconds since the Unix epoch, UTC; the wall clock unless a test sets it.
    static inline std::function<double()> Now;

    bool IsReady() const { return _isReady; }
    // Seconds until the reward is due; 0 once it is.
    double LeftTime() const;
    bool IsSending() const { return _postIsSending; }

    // Sends the claim when the reward is ready and no claim is in flight.
    void TryGetReward();
    void OnGetReward(const std::string& responseText);

    // "hh:mm:ss" of a wait: its hours part (a day or more shows without the days).
    static std::string FormatLeft(double seconds);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool CheckDate();
    void Ready(bool isReady);
    engine::Routine Shake();
    void Collect(const BaseResponsePlayer& record);

    Parts _parts;
    float _captionWaitBottom;
    bool _isReady = false;
    double _targetTime = 0;
    bool _postIsSending = false;
    std::optional<engine::Event<>::Id> _recordChanged;
};

}  // namespace Tarvo_TimeReward
