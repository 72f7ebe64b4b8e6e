#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "game/economy/ISocialLogin.h"
#include "game/foundation/Singleton.h"
#include "game/net/records/BaseResponsePlayer.h"
#include "game/services/social/SideData.h"
#include "platform/social/Social.h"

// The link between the game account and the social network. The network's
// library lives for the run (Configure makes it); each scene carries one
// manager, which passes the library's answers on once a frame and runs the
// login: the id and token to the server, the merge choice when both accounts
// hold progress, the name, e-mail, picture and friends from the graph, and
// OnFBLogin once the server has the link and the slot list is fresh.
class FacebookManager : public Singleton<FacebookManager> {
public:
    static constexpr const char* LOGGED_IN = "Facebook is Login!";
    static constexpr const char* NOT_LOGGED_IN = "Facebook is not Logged in!";
    static constexpr const char* UNREADABLE_PLAYER = "Error : BaseResponsePlayer can't read from Json";
    static constexpr const char* UNREADABLE_SLOTS = "Error : BaseResponse can't read from Json";
    static constexpr const char* LINK_REFUSED = "Facebook link refused by the server; the account is unchanged";
    static constexpr const char* INVITE_MESSAGE = "Come play this great game!";
    static constexpr const char* SHARE_TITLE = "FB:)";
    static constexpr const char* ME_FIELDS = "/me?fields=first_name,email";
    static constexpr const char* FRIENDS_FIELDS = "/me/friends?fields=id,name";
    static constexpr int PICTURE_SIZE = 128;
    static constexpr const char* LOCALE = "en_US";

    struct Config {
        std::string appId;
        std::string shareLink;
        std::function<std::unique_ptr<platform::Social>()> makeSocial;
    };
    // Makes the library for the run (none without makeSocial: no social login).
    static void Configure(Config config);
    static platform::Social* Library() { return _library.get(); }
    // What the player model starts the library through.
    static ISocialLogin& PlayerHook();

    engine::Event<> OnFBLogin;
    engine::Event<> OnFBLogout;

    static void Init();
    static void Init(const std::string& accessToken);
    static bool IsInit();
    static bool IsLogin();
    // The access token and user id of the last accepted login of this run.
    static const std::optional<std::string>& AuthToken() { return _authToken; }
    static const std::optional<std::string>& UserID() { return _userID; }
    // "/<id>/picture?type=square&height=128&width=128"
    static std::string PicturePath(const std::string& id);

    void FBLogin();
    void FBLogout();
    void Invite();
    void Request();
    void Share();
    void GetPicture(const std::string& id, std::function<void(const platform::SocialPicture&)> callback);
    void GetFriendsOnline();
    // The player's own picture from the network becomes the avatar, unless
    // the player chose one from the gallery.
    static void StoreProfilePicture(const platform::SocialPicture& picture);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    class Hook;

    static void StartLibrary(const std::optional<std::string>& accessToken);
    static void SetInit();
    static void OnVisibility(bool gameShown);

    void ShowLinkReward(std::int64_t coins);
    void AuthCallBack(const platform::SocialLoginResult& result);
    void SendFBDataToServer();
    void OnLinkAnswer(const std::optional<std::string>& text);
    void OfferMerge(const BaseResponsePlayer& socialSide);
    void OnMergeData(SideData side);
    void OnMergeAnswer(const std::optional<std::string>& text);
    void ApplyAndReloadSlots(BaseResponsePlayer record);
    void OnGetAllSlotData(const std::optional<std::string>& text);
    void DealWithFbMenus(bool isLoggedIn);
    void OnGetUserNameAndEmail(const std::optional<std::string>& json, const std::string& error);
    void OnGetFriends(const std::optional<std::string>& json, const std::string& error);
    void OnFriendPicture(const std::string& id, const platform::SocialPicture& picture);
    void StopWaitingForChoice();
    // Calls `method` on this manager if it still exists when `library` answers.
    template <typename... Args>
    std::function<void(Args...)> WhileAlive(void (FacebookManager::*method)(Args...));

    static inline Config _config;
    static inline std::unique_ptr<platform::Social> _library;
    static inline bool _initRequested = false;
    static inline std::optional<std::string> _authToken;
    static inline std::optional<std::string> _userID;
    // The time scale the game had when the network's screen covered it.
    static inline std::optional<float> _coveredTimeScale;
    std::optional<engine::Event<SideData>::Id> _choiceSubscription;
};
