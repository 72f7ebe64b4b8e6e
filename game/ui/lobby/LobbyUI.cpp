/*
 * Fills the lobby from the player model: Start draws what is already known, then asks the server
 * for a fresh record, and OnUpdateData redraws on later updates. The first-purchase offer comes at
 * the end of a longer path, from the item list's callback through a one-frame wait to the final
 * checks. The item list and picture callbacks hold a Ref to the lobby, so an answer that arrives
 * after the scene has gone does nothing.
 */
#include "game/ui/lobby/LobbyUI.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/routines/Waits.h"
#include "engine/storage/Preferences.h"
#include "game/economy/FirstPurchasePopup.h"
#include "game/economy/Player.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/Tarvo_Utility.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/records/BaseResponsePlayer.h"
#include "game/net/records/RecordReader.h"
#include "game/services/social/FacebookManager.h"
#include "game/ui/ProfileTab.h"
#include "game/ui/ShopTab.h"

void LobbyUI::Start() {
    // Written on each lobby start, so a value left from an earlier visit does not hold the offer
    // back. CheckShowFirstPurchase still tests for a purchase and for an offer already shown this
    // session.
    SetNeedShowFirstOffer(true);
    StartAnimation();
    BindButtons();
    OnUpdateData();
    ShowFBReward();
    RefreshPlayer();
    // The offer shows what the assortment holds, so it waits for this scene's
    // copy, which the purchase controller stores right after its callback.
    engine::Ref<LobbyUI> self(*this);
    if (Purchasing* purchasing = Purchasing::Instance()) {
        purchasing->GetShopItems([self] {
            if (self) self->StartRoutine(self->ShowFirstOfferNextFrame());
        });
    }
}

engine::Routine LobbyUI::ShowFirstOfferNextFrame() {
    co_await engine::NextFrame();
    CheckShowFirstPurchase();
}

void LobbyUI::BindButtons() {
    // The inner lambda copies tab, because the outer call's parameter is long gone when the button
    // is clicked.
    const auto openShop = [this](int tab) { return [this, tab] { OpenShop(tab); }; };
    for (const auto& button : {shopBtn, shopBtnDown, _currencyButtonCoins}) {
        if (button) button->onClick.Subscribe(openShop(static_cast<int>(ShopTab::Coins)));
    }
    if (_currencyButtonCrystals) _currencyButtonCrystals->onClick.Subscribe(openShop(static_cast<int>(ShopTab::Gems)));
    for (const auto& button : {profileBtn, friendsBtn}) {
        if (button) button->onClick.Subscribe([this] { OpenProfile(static_cast<int>(ProfileTab::Friends)); });
    }
    if (optionsBtn) {
        optionsBtn->onClick.Subscribe([this] {
            if (_optionWindow) _optionWindow->Open();
        });
    }
}

void LobbyUI::RefreshPlayer() {
    ServerInfo::Instance()->GET(ServerAction::PLAYER_DATA, *this, [](const std::optional<std::string>& text) {
        // No text, or a record that cannot be read, leaves the model untouched, and the lobby goes
        // on showing the last known values.
        if (!text) return;
        if (std::optional<BaseResponsePlayer> record = RecordReader::Read<BaseResponsePlayer>(*text)) {
            Player::Instance()->Model().SetPlayerData(std::move(*record));
        }
    });
}

void LobbyUI::OnUpdateData() {
    UpdateBalance();
    UpdateAvatar();
    UpdateProgressBar();
}

void LobbyUI::UpdateBalance() {
    const PlayerModel& player = Player::Instance()->Model();
    if (balanceValue) balanceValue->text = Tarvo_Utility::FormatStringNumberWithSpace(player.Balance());
    if (_cristalBalanceValue) {
        _cristalBalanceValue->text = Tarvo_Utility::FormatStringNumberWithSpace(player.CristalBalance());
    }
}

void LobbyUI::OnEnable() {
    BaseUI<LobbyUI>::OnEnable();
    if (Player* player = Player::Instance()) {
        // Remembers the very player whose event is subscribed to, so OnDisable unsubscribes from
        // that one without asking Instance() again.
        _avatarSource = engine::Ref<Player>(*player);
        _avatarSubscription = player->Model().AvatarChanged.Subscribe([this] { RedrawAvatar(); });
    }
}

void LobbyUI::OnDisable() {
    if (_avatarSource && _avatarSubscription) _avatarSource->Model().AvatarChanged.Unsubscribe(*_avatarSubscription);
    _avatarSubscription.reset();
    BaseUI<LobbyUI>::OnDisable();
}

// Logged in, the social picture is asked for again: it may have changed.
void LobbyUI::UpdateAvatar() {
    FacebookManager* social = FacebookManager::Instance();
    if (social && FacebookManager::IsLogin()) {
        engine::Ref<LobbyUI> self(*this);
        social->GetPicture("me", [self](const platform::SocialPicture& picture) {
            if (self) FacebookManager::StoreProfilePicture(picture);
        });
    }
    // Does not wait for the requested picture: it draws what the model holds now, and a later
    // change reaches the image through AvatarChanged.
    RedrawAvatar();
}

// Four things keep the invitation away: it was shown this session, the scene has no such popup,
// the login is active, or the player record already carries a linked id. Start calls this before
// RefreshPlayer, so the id tested is the one from the record already held.
void LobbyUI::ShowFBReward() {
    if (FacebookRewardPopup::IsShowInSession || !_facebookRewardPopup || FacebookManager::IsLogin()) return;
    if (!Player::Instance()->Model().FB_Data().fbUserId.empty()) return;
    _facebookRewardPopup->Show();
}

void LobbyUI::RedrawAvatar() {
    if (!_avatar) return;
    std::shared_ptr<const engine::Sprite> avatar = Player::Instance()->Model().Avatar();
    _avatar->sprite = avatar ? std::move(avatar) : _defaultSpriteAvatar;
}

void LobbyUI::UpdateProgressBar() {
    const PlayerModel& player = Player::Instance()->Model();
    if (_sliderPB) _sliderPB->SetValue(Tarvo_Utility::CalcLevelBar(player.Level(), player.Expirience()));
    // The number comes first: level 7 reads "7 level".
    if (_textLevelPB) _textLevelPB->text = std::to_string(player.Level()) + LEVEL_SUFFIX;
}

void LobbyUI::CheckShowFirstPurchase() {
    const PlayerModel& player = Player::Instance()->Model();
    // Each of the three is enough to stop the offer. They are read here, a frame after the item
    // list arrived, so a purchase recorded in the meantime counts.
    if (player.FirstPurchase() || FirstPurchasePopup::IsShowInSession || !NeedShowFirstOffer()) return;
    if (auto* popup = ShowPopup<FirstPurchasePopup>()) popup->Show();
}

void LobbyUI::StartAnimation() {
    if (auto* animator = Owner().GetComponent<engine::Animator>()) animator->SetTrigger(START_TRIGGER);
}

bool LobbyUI::NeedShowFirstOffer() { return engine::Preferences::Shared().GetInt(FIRST_OFFER_PREFERENCE) == 0; }

// Stored inverted: true writes 0, which NeedShowFirstOffer reads back as true.
void LobbyUI::SetNeedShowFirstOffer(bool value) {
    engine::Preferences::Shared().SetInt(FIRST_OFFER_PREFERENCE, value ? 0 : 1);
}
