#pragma once

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/economy/Player.h"
#include "game/services/social/FacebookRewardPopup.h"
#include "game/ui/BaseUI.h"
#include "game/ui/BaseWindow.h"

class LobbySceneBuilder;

// The lobby's UI root: balances, avatar and level bar, the buttons to the
// shop, the profile and the options, and the first-purchase offer at a lobby
// start while the player has bought nothing (once a run).
class LobbyUI : public BaseUI<LobbyUI> {
public:
    static constexpr const char* FIRST_OFFER_PREFERENCE = "IsFirstOfferWasShowen";
    static constexpr const char* LEVEL_SUFFIX = " level";
    static constexpr const char* START_TRIGGER = "Anim";

    engine::Ref<engine::Text> balanceValue;
    engine::Ref<engine::Button> shopBtn;
    engine::Ref<engine::Button> shopBtnDown;
    engine::Ref<engine::Button> profileBtn;
    engine::Ref<engine::Button> friendsBtn;
    engine::Ref<engine::Button> optionsBtn;

    void UpdateBalance();
    void UpdateAvatar();
    // Shows the player's avatar, or the default picture when there is none.
    void RedrawAvatar();
    void UpdateProgressBar();
    void CheckShowFirstPurchase();
    // The social login's reward invitation, once a run, to a player never linked.
    void ShowFBReward();
    void StartAnimation();
    // Asks the server for the player record again: the balances, level and
    // timed reward may have changed since it was last read (an operator, another
    // device), and whoever shows them redraws when it arrives.
    void RefreshPlayer();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdateData() override;

private:
    friend class LobbySceneBuilder;

    // Stored as the integer preference: 0 (or none) means the offer may show.
    static bool NeedShowFirstOffer();
    static void SetNeedShowFirstOffer(bool value);
    void BindButtons();
    engine::Routine ShowFirstOfferNextFrame();

    engine::Ref<engine::Text> _cristalBalanceValue;
    engine::Ref<engine::Button> _currencyButtonCoins;
    engine::Ref<engine::Button> _currencyButtonCrystals;
    engine::Ref<engine::Image> _avatar;
    std::shared_ptr<const engine::Sprite> _defaultSpriteAvatar;
    engine::Ref<BaseWindow> _optionWindow;
    engine::Ref<FacebookRewardPopup> _facebookRewardPopup;
    engine::Ref<engine::Slider> _sliderPB;
    engine::Ref<engine::Text> _textLevelPB;
    // The player outlives the lobby, but a test may free it first.
    engine::Ref<Player> _avatarSource;
    std::optional<engine::Event<>::Id> _avatarSubscription;
};
