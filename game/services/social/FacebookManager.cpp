/*
 * Starts the social library, turns its login into a link on the game server and then loads the
 * linked player's data. A login runs FBLogin, AuthCallBack, SendFBDataToServer, OnLinkAnswer; a
 * 428 answer goes on through OfferMerge, OnMergeData and OnMergeAnswer. Both ways meet in
 * ApplyAndReloadSlots and finish in OnGetAllSlotData, which raises OnFBLogin. The library, token,
 * user id and covered time scale are static and outlast a scene's manager, so answers bound to a
 * manager check that it still exists. Configure has to come first: without a library, starting and
 * logging in do nothing.
 */
#include "game/services/social/FacebookManager.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/economy/Player.h"
#include "game/economy/RewardPopup.h"
#include "game/net/ServerAction.h"
#include "game/net/ServerInfo.h"
#include "game/net/UtcTime.h"
#include "game/net/records/MergeAccountData.h"
#include "game/net/records/RecordReader.h"
#include "game/net/records/SlotsData.h"
#include "game/services/GARequests.h"
#include "game/services/social/FacebookMergePopup.h"
#include "game/services/social/GraphAnswers.h"
#include "game/services/social/PictureSprite.h"
#include "game/ui/ToolBox.h"

namespace {

// "05/01/2024 12:00:00" in local time; empty for an empty or unreadable date.
std::string LocalDateTime(const std::string& utc) {
    const std::optional<std::int64_t> seconds = UtcTime::Parse(utc);
    if (!seconds) return {};
    const std::time_t time = static_cast<std::time_t>(*seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    // The usual text is 19 characters and a terminator. strftime returns 0 when the result does
    // not fit, and the buffer must not be read then.
    return std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local) ? text : "";
}

// Needs a living Player, since the instance is dereferenced untested; SetInit checks for one
// before its first call.
PlayerModel& ThePlayer() { return Player::Instance()->Model(); }

}  // namespace

// The player model's way in: it asks whether the library has been started
// and starts it, for as long as the run lasts, whichever scene is loaded.
class FacebookManager::Hook final : public ISocialLogin {
public:
    // True from the request on, not only once the library is ready, so asking again in between
    // does not start it twice.
    bool IsInitialised() const override { return _initRequested || IsInit(); }
    void Initialise(const std::optional<std::string>& token) override {
        if (token)
            Init(*token);
        else
            Init();
    }
};

void FacebookManager::Configure(Config config) {
    _config = std::move(config);
    _library = _config.makeSocial ? _config.makeSocial() : nullptr;
    // The rest of the static state belonged to the previous library and must not leak into the new
    // one.
    _initRequested = false;
    _authToken.reset();
    _userID.reset();
    _coveredTimeScale.reset();
}

ISocialLogin& FacebookManager::PlayerHook() {
    static Hook hook;
    return hook;
}

void FacebookManager::Init() { StartLibrary(std::nullopt); }

void FacebookManager::Init(const std::string& accessToken) { StartLibrary(accessToken); }

void FacebookManager::StartLibrary(const std::optional<std::string>& accessToken) {
    if (!_library) return;
    _initRequested = true;
    engine::Log::Debug(std::string("Facebook init, app ") + _config.appId + ", locale " + LOCALE);
    // Both callbacks are static because the library may answer when the loaded scene has no
    // manager.
    _library->Init(_config.appId, accessToken, &FacebookManager::SetInit, &FacebookManager::OnVisibility);
}

bool FacebookManager::IsInit() { return _library && _library->IsInit(); }

bool FacebookManager::IsLogin() { return _library && _library->IsLoggedIn(); }

std::string FacebookManager::PicturePath(const std::string& id) {
    return "/" + id + "/picture?type=square&height=" + std::to_string(PICTURE_SIZE) +
        "&width=" + std::to_string(PICTURE_SIZE);
}

void FacebookManager::SetInit() {
    if (!IsLogin()) {
        engine::Log::Info(NOT_LOGGED_IN);
        return;
    }
    // The library remembers a login that the server does not know of.
    if (!Player::Instance() || ThePlayer().FB_Data().fbUserId.empty()) {
        // Through a manager the logout also raises OnFBLogout for the scene's listeners; without
        // one only the library has to forget the login.
        if (FacebookManager* manager = Instance())
            manager->FBLogout();
        else
            _library->Logout();
        return;
    }
    engine::Log::Info(LOGGED_IN);
    // A login resumed at a start: the friends are fetched as at a fresh link.
    FacebookManager* manager = Instance();
    // OnGetFriends appends to the list, so this start-up fetch is made only while the list is
    // empty.
    if (manager && ThePlayer().Friends().empty()) manager->GetFriendsOnline();
}

// The game stands still under the network's screen and gets back the time
// scale it had, so a window that was holding it still goes on doing so.
void FacebookManager::OnVisibility(bool gameShown) {
    if (!gameShown) {
        // Only the first hide stores the scale. A second hide in a row would store the 0 set
        // below, and the game would stay frozen after the return. With a scale of 0.5: hide stores
        // 0.5 and sets 0, show puts 0.5 back.
        if (!_coveredTimeScale) _coveredTimeScale = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0);
        return;
    }
    // Falls back to normal speed when the game is shown without a hide before it.
    engine::Time::SetTimeScale(_coveredTimeScale.value_or(1.0f));
    _coveredTimeScale.reset();
}

template <typename... Args>
std::function<void(Args...)> FacebookManager::WhileAlive(void (FacebookManager::*method)(Args...)) {
    // The wrapper holds a Ref, not a bare pointer, so an answer that comes after the manager is
    // gone is dropped. Args come from the method's signature, so a const reference parameter
    // passes through without a copy.
    engine::Ref<FacebookManager> self(*this);
    return [self, method](Args... args) {
        if (self) (self.Get()->*method)(args...);
    };
}

void FacebookManager::Update() {
    if (_library) _library->Update();
}

// OnChoseSide is static and outlives this manager, so its listener has to be taken off here.
void FacebookManager::OnDestroy() { StopWaitingForChoice(); }

void FacebookManager::FBLogin() {
    if (!_library) return;
    if (IsLogin()) {
        // A session resumed from the kept token has had no login callback in this run.
        if (!_userID || !_authToken) {
            if (const std::optional<platform::SocialAccessToken> token = _library->AccessToken()) {
                _userID = token->userId;
                _authToken = token->token;
            }
        }
        SendFBDataToServer();
    } else {
        _library->Login({"email", "public_profile"}, WhileAlive(&FacebookManager::AuthCallBack));
    }
    // Sent for both branches as soon as a login is asked for, before its outcome is known;
    // GARequests::Connect follows only on a server answer that completes the link.
    GARequests::SocialConect();
}

void FacebookManager::FBLogout() {
    if (_library) _library->Logout();
    // Raised even without a library. The token and user id stay, as those of the last accepted
    // login, until another login overwrites them.
    OnFBLogout.Invoke();
}

void FacebookManager::Invite() {
    if (!_library) return;
    _library->AppRequest(INVITE_MESSAGE, [](bool sent) {
        engine::Log::Debug(std::string("App request ") + (sent ? "sent" : "not sent"));
    });
}

void FacebookManager::Request() {
    if (!IsLogin()) {
        // Only the login is started; the invitation is not sent afterwards, so the player has to
        // press again.
        FBLogin();
        return;
    }
    Invite();
}

void FacebookManager::Share() {
    if (!IsLogin()) {
        FBLogin();
        return;
    }
    // IsLogin is true only with a library, so the pointer needs no test of its own here.
    _library->Share(_config.shareLink, SHARE_TITLE,
                    [](bool shared) { engine::Log::Debug(std::string("Share ") + (shared ? "done" : "not done")); });
}

void FacebookManager::GetPicture(const std::string& id, std::function<void(const platform::SocialPicture&)> callback) {
    if (!_library) return;
    engine::Log::Debug("Facebook graph GET " + PicturePath(id));
    _library->Picture(id, PICTURE_SIZE, std::move(callback));
}

void FacebookManager::AuthCallBack(const platform::SocialLoginResult& result) {
    if (!result.error.empty()) {
        engine::Log::Info("Facebook login failed: " + result.error);
        return;
    }
    const std::optional<platform::SocialAccessToken> token = _library->AccessToken();
    // A login that ends without a token counts as cancelled: nothing goes to the server and the
    // earlier id and token stay as they were.
    if (result.cancelled || !token) {
        engine::Log::Info(NOT_LOGGED_IN);
        return;
    }
    engine::Log::Info(LOGGED_IN);
    _authToken = token->token;
    _userID = token->userId;
    SendFBDataToServer();
}

void FacebookManager::SendFBDataToServer() {
    if (ToolBox::UI) ToolBox::UI->ShowPleaseWaitPopup(true, 0);
    ServerInfo::Instance()->POST(ServerAction::FB_AUTH,
                                 {{"userId", _userID.value_or("")}, {"token", _authToken.value_or("")}}, *this,
                                 WhileAlive(&FacebookManager::OnLinkAnswer));
}

void FacebookManager::OnLinkAnswer(const std::optional<std::string>& text) {
    if (!text) {
        engine::Log::Info(LINK_REFUSED);
        return;
    }
    std::optional<BaseResponsePlayer> record = RecordReader::Read<BaseResponsePlayer>(*text);
    // On 428 nothing is linked yet: the record describes the social user's account and is only
    // shown for comparison, never applied here.
    if (ServerInfo::Instance()->LastResponse() == 428) {
        if (record)
            OfferMerge(*record);
        else
            engine::Log::Error(UNREADABLE_PLAYER);
    } else {
        // Any other answer with a text counts as linked, even if the record is unreadable. Profile
        // and friends are then still fetched, but the slot reload, and with it OnFBLogin, is left
        // out.
        GARequests::Connect(true);
        DealWithFbMenus(IsLogin());
        GetFriendsOnline();
        if (record) {
            // Has to be worked out before ApplyAndReloadSlots, which moves the record away and
            // replaces the balance. With 1,000 coins here and 51,000 in the record, the popup
            // shows 50,000.
            const std::int64_t credited = record->balance - ThePlayer().Balance();
            ApplyAndReloadSlots(std::move(*record));
            if (credited > 0) ShowLinkReward(credited);
        } else {
            engine::Log::Error(UNREADABLE_PLAYER);
        }
    }
    engine::Log::Debug("Facebook link answer: " + *text);
}

// The coins the server credited for the link, already in the balance: the
// popup only says so.
void FacebookManager::ShowLinkReward(std::int64_t coins) {
    RewardPopup* popup = ToolBox::UI ? ToolBox::UI->ShowPopup<RewardPopup>() : nullptr;
    if (!popup) {
        engine::Log::Warning("FacebookManager: no reward popup in this scene for the link's " + std::to_string(coins) +
                             " coins");
        return;
    }
    ShopItemData item;
    // The item holds an int, so a larger credit is capped for display: with a 32-bit int,
    // 3,000,000,000 shows as 2,147,483,647.
    item.coins = static_cast<int>(std::min<std::int64_t>(coins, std::numeric_limits<int>::max()));
    popup->SetData(item);
    popup->Show();
}

void FacebookManager::OfferMerge(const BaseResponsePlayer& socialSide) {
    const PlayerModel& player = ThePlayer();
    const MergeAccountData local{player.Level(), player.Balance(), player.CristalBalance(), {}};
    const MergeAccountData social{socialSide.level, socialSide.balance, socialSide.cristalBalance,
                                  LocalDateTime(socialSide.lastAction)};
    // Drops the listener of an earlier offer; otherwise its id would be overwritten below and one
    // press would be answered twice.
    StopWaitingForChoice();
    engine::Ref<FacebookManager> self(*this);
    _choiceSubscription = FacebookMergePopup::OnChoseSide.Subscribe([self](SideData side) {
        if (self) self->OnMergeData(side);
    });
    FacebookMergePopup* popup = ToolBox::UI ? ToolBox::UI->ShowPopup<FacebookMergePopup>() : nullptr;
    if (!popup) {
        engine::Log::Error("FacebookManager: no merge popup in this scene");
        // Without this the listener would stay on the static event and answer a choice made in
        // some later popup.
        StopWaitingForChoice();
        return;
    }
    popup->Show();
    popup->SetData(social, local);
}

void FacebookManager::StopWaitingForChoice() {
    // Does nothing when no choice is awaited, so it may be called at any time and repeatedly.
    if (_choiceSubscription) FacebookMergePopup::OnChoseSide.Unsubscribe(*_choiceSubscription);
    _choiceSubscription.reset();
}

void FacebookManager::OnMergeData(SideData side) {
    StopWaitingForChoice();
    // The choice travels as the enum's number: keeping the social account sends "1", keeping this
    // device's sends "0".
    ServerInfo::Instance()->POST(ServerAction::SET_FB_SIDE,
                                 {{"userId", _userID.value_or("")},
                                  {"token", _authToken.value_or("")},
                                  {"choice", std::to_string(static_cast<int>(side))}},
                                 *this, WhileAlive(&FacebookManager::OnMergeAnswer));
}

void FacebookManager::OnMergeAnswer(const std::optional<std::string>& text) {
    if (!text) {
        engine::Log::Info(LINK_REFUSED);
        return;
    }
    std::optional<BaseResponsePlayer> record = RecordReader::Read<BaseResponsePlayer>(*text);
    // Unlike a plain link, a merge shows no reward and does not ask for name and e-mail. Picture
    // and friends are requested before the record is checked, so an unreadable one does not stop
    // them.
    GARequests::Connect(true);
    GetPicture("me", &FacebookManager::StoreProfilePicture);
    GetFriendsOnline();
    if (!record) {
        engine::Log::Error(UNREADABLE_PLAYER);
        return;
    }
    ApplyAndReloadSlots(std::move(*record));
}

void FacebookManager::ApplyAndReloadSlots(BaseResponsePlayer record) {
    ThePlayer().SetPlayerData(std::move(record));
    if (ToolBox::UI) ToolBox::UI->ShowPleaseWaitPopup(true, 0);
    ServerInfo::Instance()->GET(ServerAction::SLOT_DATA, *this, WhileAlive(&FacebookManager::OnGetAllSlotData));
}

void FacebookManager::OnGetAllSlotData(const std::optional<std::string>& text) {
    // Without an answer the old slot list stays and OnFBLogin is not raised, so its listeners see
    // no login.
    if (!text) return;
    std::optional<SlotsData> slots = SlotsData::FromSlotList(*text);
    if (!slots) {
        engine::Log::Error(UNREADABLE_SLOTS);
        return;
    }
    // Stored before the event, so listeners find both the new player record and the new slots.
    ServerInfo::Instance()->slotsData = std::move(slots);
    OnFBLogin.Invoke();
}

void FacebookManager::DealWithFbMenus(bool isLoggedIn) {
    if (!isLoggedIn) return;
    _library->GraphRequest(ME_FIELDS, WhileAlive(&FacebookManager::OnGetUserNameAndEmail));
    GetPicture("me", &FacebookManager::StoreProfilePicture);
}

void FacebookManager::OnGetUserNameAndEmail(const std::optional<std::string>& json, const std::string& error) {
    // An empty reason means that there is no error and that json holds a value, which makes the
    // dereference below valid. The reader fills in the reason when it rejects the text.
    std::string reason = error.empty() && !json ? "no answer" : error;
    const std::optional<GraphAnswers::NameAndEmail> me =
        reason.empty() ? GraphAnswers::ReadNameAndEmail(*json, reason) : std::nullopt;
    if (!me) {
        engine::Log::Info("Facebook name and e-mail: " + reason);
        return;
    }
    PlayerModel& player = ThePlayer();
    player.SetName(me->firstName);
    player.SetEmail(me->email);
    // An absent first name reads as empty and is not sent to the server.
    if (!me->firstName.empty()) {
        ServerInfo::Instance()->POST(ServerAction::CHANGE_NAME, {{"name", me->firstName}}, *Player::Instance(), {});
    }
}

void FacebookManager::StoreProfilePicture(const platform::SocialPicture& picture) {
    // Tested when the picture arrives, so a choice made while the request was under way counts
    // too.
    if (ThePlayer().LocalStorage().LocalImage) {
        engine::Log::Info("Facebook picture: the player chose a picture of their own, which stays");
        return;
    }
    std::shared_ptr<engine::Sprite> sprite = PictureSprite::Whole(picture);
    if (!sprite) {
        engine::Log::Info("Facebook picture: " + picture.error);
        return;
    }
    ThePlayer().SetAvatar(std::move(sprite));
}

void FacebookManager::GetFriendsOnline() {
    if (!_library) return;
    _library->GraphRequest(FRIENDS_FIELDS, WhileAlive(&FacebookManager::OnGetFriends));
}

void FacebookManager::OnGetFriends(const std::optional<std::string>& json, const std::string& error) {
    std::string reason = error.empty() && !json ? "no answer" : error;
    const std::optional<std::vector<platform::SocialFriend>> answer =
        reason.empty() ? GraphAnswers::ReadFriends(*json, reason) : std::nullopt;
    if (!answer) {
        engine::Log::Info("Facebook friends: " + reason);
        return;
    }
    std::vector<Friend>& friends = ThePlayer().Friends();
    engine::Ref<FacebookManager> self(*this);
    for (const platform::SocialFriend& item : *answer) {
        friends.push_back({item.id, item.name, nullptr});
        // The friend is added first, without an avatar, so the answer finds an entry. The callback
        // keeps its own copy of the id: the parsed list is gone by then, and later additions may
        // move the entries in memory.
        GetPicture(item.id, [self, id = item.id](const platform::SocialPicture& picture) {
            if (self) self->OnFriendPicture(id, picture);
        });
    }
}

void FacebookManager::OnFriendPicture(const std::string& id, const platform::SocialPicture& picture) {
    std::vector<Friend>& friends = ThePlayer().Friends();
    const auto found = std::find_if(friends.begin(), friends.end(), [&id](const Friend& f) { return f.Id == id; });
    if (found == friends.end()) return;
    // Takes at most 128 by 128 from the lower-left corner: a 200 by 200 picture loses its top and
    // right, a 100 by 100 one is used whole.
    std::shared_ptr<engine::Sprite> sprite = PictureSprite::Cut(picture, 0, 0, PICTURE_SIZE, PICTURE_SIZE);
    if (!sprite) {
        engine::Log::Info("Facebook picture of " + id + ": " + picture.error);
        return;
    }
    found->Avatar = std::move(sprite);
}
