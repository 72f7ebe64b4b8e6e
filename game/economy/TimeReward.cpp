/*
 * Keeps the reward widget in one of two states, waiting or ready, and handles the claim. CheckDate
 * turns the player record's due time into _targetTime, and Ready switches the state together with
 * the widget's parts. Ready is reached from Start, from OnUpdateUI while the widget is enabled,
 * and from Update when the countdown ends. A claim goes from TryGetReward through the server to
 * OnGetReward and ends in Collect, whose event puts the widget back to waiting when the new due
 * time lies ahead.
 */
#include "game/economy/TimeReward.h"

#include <cmath>
#include <cstdio>

#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/economy/Player.h"
#include "game/economy/RewardPopup.h"
#include "game/foundation/GameEvents.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/UtcTime.h"
#include "game/net/records/BaseResponsePlayer.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/ShopItemData.h"
#include "game/services/GARequests.h"
#include "game/ui/ToolBox.h"

namespace Tarvo_TimeReward {

namespace {
double WallClock() { return static_cast<double>(UtcTime::Now()); }
}  // namespace

// Clamped to exactly 0, which the equality test in Update relies on.
double TimeReward::LeftTime() const {
    const double left = _targetTime - (Now ? Now() : WallClock());
    return left > 0 ? left : 0;
}

std::string TimeReward::FormatLeft(double seconds) {
    // Rounding down shows 59.9 as 00:00:59. For 90061 seconds the hours are 25 % 24 = 1, so the
    // text is 01:01:01.
    const auto whole = static_cast<long long>(std::floor(seconds));
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
    return text;
}

void TimeReward::Start() { Ready(CheckDate()); }

// A new player record may bring a new due time.
void TimeReward::OnEnable() {
    _recordChanged = GameEvents::OnUpdateUI.Subscribe([this] { Ready(CheckDate()); });
}

void TimeReward::OnDisable() {
    if (_recordChanged) GameEvents::OnUpdateUI.Unsubscribe(*_recordChanged);
    _recordChanged.reset();
}

bool TimeReward::CheckDate() {
    const std::optional<std::int64_t> due = UtcTime::Parse(Player::Instance()->Model().TimeReward());
    _targetTime = due ? static_cast<double>(*due) : 0;
    return due && LeftTime() <= 0;
}

void TimeReward::Ready(bool isReady) {
    // An unchanged state must stop here: OnUpdateUI can come many times while the reward is ready,
    // and each pass would start another Shake loop.
    if (isReady == _isReady) return;
    _isReady = isReady;
    if (_parts.caption) _parts.caption->text = isReady ? _parts.getRewardText : _parts.waitRewardText;
    if (_parts.captionArea) _parts.captionArea->transform.anchorMax.y = isReady ? 1.0f : _captionWaitBottom;
    if (_parts.timeText) _parts.timeText->Owner().SetActive(!isReady);
    if (_parts.sunShine) _parts.sunShine->SetActive(isReady);
    if (isReady) StartRoutine(Shake());
}

void TimeReward::Update() {
    if (_isReady) {
        if (_parts.sunShine) {
            _parts.sunShine->transform.localRotation += SUN_DEGREES_PER_SECOND * engine::Time::DeltaTime();
        }
        return;
    }
    const double left = LeftTime();
    if (_parts.timeText) _parts.timeText->text = FormatLeft(left);
    if (left == 0) Ready(true);
}

engine::Routine TimeReward::Shake() {
    // Ends by itself once the reward is no longer ready or the icon is gone, checked between
    // shakes.
    while (_isReady && _parts.icon) {
        engine::Tweens::ShakeScale(*_parts.icon, {0.2f, 0.2f}, static_cast<float>(SHAKE_SECONDS), 4, 90, true);
        co_await engine::WaitForSeconds(static_cast<float>(SHAKE_SECONDS));
    }
}

void TimeReward::TryGetReward() {
    if (!_isReady || _postIsSending) return;
    // Set before the POST so that a second press is turned away while the answer is pending; both
    // outcomes of the callback clear it.
    _postIsSending = true;
    ServerInfo::Instance()->POST(ServerAction::GET_TIME_REWARD, {}, *this,
                                 [this](const std::optional<std::string>& text) {
                                     // No text: the pipeline has shown the failure; the player may claim again.
                                     if (text)
                                         OnGetReward(*text);
                                     else
                                         _postIsSending = false;
                                 });
    GARequests::LobbyPress(PRESS_NAME);
}

void TimeReward::OnGetReward(const std::string& responseText) {
    const std::optional<BaseResponsePlayer> record = RecordReader::Read<BaseResponsePlayer>(responseText);
    RewardPopup* popup = record && ToolBox::UI ? ToolBox::UI->ShowPopup<RewardPopup>() : nullptr;
    if (popup) {
        engine::Ref<TimeReward> self(*this);
        engine::Ref<RewardPopup> shown(*popup);
        // The click comes later, so the lambda holds its own copy of the record and checks that
        // the widget and the popup still exist.
        popup->OnClickOk = [self, shown, collected = *record] {
            if (self) self->Collect(collected);
            if (shown) shown->Hide();
        };
        ShopItemData item;
        // Only the amount shown, 150000 at level 3; the balance comes from the record.
        item.coins = static_cast<int>(Player::Instance()->Model().Level() * COINS_PER_LEVEL);
        popup->SetData(item);
        popup->Show();
    }
    _postIsSending = false;
}

// Applying the record raises OnUpdateUI, which re-checks the due time.
void TimeReward::Collect(const BaseResponsePlayer& record) { Player::Instance()->Model().SetPlayerData(record); }

}  // namespace Tarvo_TimeReward
