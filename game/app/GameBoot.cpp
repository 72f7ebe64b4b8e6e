/*
 * Wires the game's global services to their local implementations and asks for the start scene.
 * Start takes its choices from Options, configures the server connection first, then the store,
 * analytics, adverts, gallery, push and social login, and loads the scene last. Several services
 * get a factory or callback instead of a finished object, so these capture copies of the settings
 * they need. With a platform tap, the store and the ad network are wrapped so that their traffic
 * passes through it. Reset stops the requests, then deletes the singletons and takes the services
 * away.
 */
#include "game/app/GameBoot.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/app/replay/TappedAdNetwork.h"
#include "game/app/replay/TappedStore.h"
#include "game/economy/DialogStore.h"
#include "game/economy/Player.h"
#include "game/economy/Purchasing.h"
#include "game/foundation/GameRandom.h"
#include "game/foundation/LocalizationManager.h"
#include "game/net/ServerInfo.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/ProfileTemplates.h"
#include "game/scenes/SamplePictures.h"
#include "game/scenes/StartSceneBuilder.h"
#include "game/services/AdsManager.h"
#include "game/services/AdvertCard.h"
#include "game/services/GARequests.h"
#include "game/services/PushStarter.h"
#include "game/services/social/FacebookManager.h"
#include "game/startup/BoxLoader.h"
#include "game/startup/GameData.h"
#include "game/startup/SceneController.h"
#include "game/startup/Terms.h"
#include "game/ui/SessionUIBridge.h"
#include "game/ui/ValidationPopup.h"
#include "game/ui/options/OptionLinks.h"
#include "game/ui/options/ServerChoices.h"
#include "game/ui/profile/ProfileWindow.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/gallery/LocalGallery.h"
#include "platform/push/LocalPushService.h"
#include "platform/social/LocalSocial.h"
#include "platform/social/LoginDialog.h"
#include "platform/social/SocialTestUsers.h"
#include "platform/store/LocalStore.h"

namespace {

// The server's id of the machine being played, for analytics: the machine of
// the active scene (its record may not be loaded yet, and the one loaded may
// be the machine played before), else that of the loaded record.
std::string PlayedMachineId() {
    const ServerInfo* info = ServerInfo::Instance();
    if (!info) return {};
    // The scene counts only if it names a machine and the server's list is loaded and knows it; if
    // one of these is missing, the loaded record below decides.
    const std::optional<std::string_view> machine =
        GameData::ServerName(engine::Engine::Current().Scenes().ActiveSceneName());
    if (machine && info->slotsData) {
        if (const std::optional<int> id = info->slotsData->GetSlotID(*machine)) return std::to_string(*id);
    }
    // An empty string means that no machine is known, neither from the scene nor from a record.
    return info->slotData ? std::to_string(info->slotData->id) : std::string();
}

void ConfigureGallery(const std::string& galleryDir) {
    platform::LocalGallery::Options options;
    // The folder is chosen when the gallery asks for it, not here, so the sample pictures are not
    // prepared during the start. The string is captured by value because the settings may be gone
    // by then.
    options.folder = [galleryDir]() -> std::filesystem::path {
        return galleryDir.empty() ? SamplePictures::EnsureInDataFolder() : std::filesystem::path(galleryDir);
    };
    ProfileWindow::UseGallery(
        std::make_shared<platform::LocalGallery>(std::move(options), &ProfileTemplates::PresentGallery));
}

void ConfigureAdverts(const Settings::Ads& ads, PlatformTap* tap) {
    platform::LocalAdNetwork::Options network;
    network.loadSeconds = ads.loadSeconds;
    network.failLoading = ads.failLoading;
    // The factory keeps `tap` as a plain pointer, so the tap must outlive every network made
    // through it. The return type is spelled out because the two branches return different
    // classes.
    AdsManager::Configure({ads.appId, ads.rewardedUnitId, ads.interstitialUnitId,
                           [network, tap]() -> std::unique_ptr<platform::AdNetwork> {
                               auto local = std::make_unique<platform::LocalAdNetwork>(network, &AdvertCard::Present);
                               if (!tap) return local;
                               return std::make_unique<TappedAdNetwork>(std::move(local), *tap);
                           }});
}

// A null tap gives the plain local store. Otherwise the tapped store owns the local one and refers
// to the tap, which must live as long as the store.
std::unique_ptr<platform::Store> MakeStore(const Settings& settings, PlatformTap* tap) {
    auto local = std::make_unique<platform::LocalStore>(settings.storeReceiptSecret);
    if (!tap) return local;
    return std::make_unique<TappedStore>(std::move(local), *tap);
}

// The local social network, logging in as the settings' test user.
void ConfigureSocial(const Settings& settings) {
    std::optional<platform::SocialProfile> user = platform::SocialTestUsers::Find(settings.socialUser);
    if (!user) {
        engine::Log::Warning("Unknown social test user \"" + settings.socialUser + "\": the first one logs in");
        // After this `user` always holds a profile, which the dereference in the capture below
        // needs; it counts on the list of test users not being empty.
        user = platform::SocialTestUsers::All().front();
    }
    // Settings are captured by value, so the factory can still run after the caller's options are
    // gone.
    FacebookManager::Configure({settings.socialAppId, settings.socialShareLink, [user = *user, settings] {
                                    return std::make_unique<platform::LocalSocial>(user, settings.socialTokenSecret,
                                                                                   platform::LocalSocial::TimeSource(),
                                                                                   &platform::LoginDialog::Present);
                                }});
}

}  // namespace

void GameBoot::Start(engine::Engine& engine, const Options& options) {
    engine::Application::SetVersion(SLOTS_VERSION);
#ifdef SLOTS_DEVELOPMENT_BUILD
    // Without the macro this call is not compiled and the setting stays as the engine has it; with
    // it, 0 means a release build and other values a debug build.
    engine::Application::SetDebugBuild(SLOTS_DEVELOPMENT_BUILD != 0);
#endif
    // Seeded ahead of the services, so a number drawn while they are set up already belongs to the
    // repeatable sequence.
    if (options.seed) GameRandom::Seed(*options.seed);

    const Settings& settings = options.settings;
    // Must come before Instance() is dereferenced below. The server address may still be empty, as
    // while the embedded server is starting; the connectivity address is then left empty too
    // instead of being derived from nothing.
    ServerInfo::Configure(
        {options.serverUrl, settings.clientCredentials,
         options.serverUrl.empty() ? std::string() : settings.ConnectivityCheckUrlFor(options.serverUrl)});
    ServerInfo& info = *ServerInfo::Instance();
    info.SetLocalize(&LocalizationManager::Text);
    SessionUIBridge::Bind(info);
    // The layers are DialogStore outside, then the tapped store if there is a tap, then the local
    // store, so the tap sees what passes below the dialog.
    Purchasing::UseStore(std::make_unique<DialogStore>(MakeStore(settings, options.platformTap)));
    Terms::SetPages(settings.privacyPolicyUrl, settings.termsOfServiceUrl);
    ValidationPopup::storePageUrl = settings.storePageUrl;
    ServerChoices::Use(settings.devServers);
    // An address that is not known yet is not offered as a choice.
    if (!options.serverUrl.empty()) ServerChoices::Add(options.serverUrl);
    OptionLinks::Use({settings.storePageUrl, settings.creditsUrl, settings.privacyPolicyUrl, settings.termsOfServiceUrl,
                      settings.supportEmail});
    BoxLoader::SetAnalyticsService(
        std::make_shared<platform::LocalAnalytics>(engine::DataFolder::File(settings.analytics.file)));
    // Handed over as a function, not a value, because the machine being played changes during the
    // session.
    GARequests::SetSlotIdSource(&PlayedMachineId);
    ConfigureAdverts(settings.ads, options.platformTap);
    ConfigureGallery(settings.galleryDir);
    PushStarter::Configure(std::make_shared<platform::LocalPushService>(), settings.pushAppId);
    Player::SetLevelUpReporter(&GARequests::LevelUp);
    ConfigureSocial(settings);
    Player::SetSocialLogin(&FacebookManager::PlayerHook());

    // The scenes are registered before one is loaded by name, and the load comes after all the
    // services above, so the start scene finds them configured.
    GameScenes::Register(engine, {options.assetsDir, settings.languageId});
    engine.Scenes().LoadSceneAsync(StartSceneBuilder::NAME);
}

// Requests are stopped first, while the services and singletons below still stand. A service added
// to Start that keeps the tap or other borrowed objects needs its own line here, or it would hold
// them after the run.
void GameBoot::Reset() {
    GARequests::Stop();
    BoxLoader::SetAnalyticsService(nullptr);
    ServerInfo::Delete();
    Player::Delete();
    SceneController::Delete();
    LocalizationManager::instance.Reset();
    Purchasing::UseStore(nullptr);
    // The empty configuration replaces the one whose factory holds the tap pointer.
    AdsManager::Configure({});
    ProfileWindow::UseGallery(nullptr);
    PushStarter::Configure(nullptr, {});
    PushStarter::Delete();
    FacebookManager::Configure({});
    // The login hook is set on Player as a whole and not on its instance, so it is cleared
    // separately from Player::Delete.
    Player::SetSocialLogin(nullptr);
}
