#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonObjectView.h"

// The build's settings: one JSON object, config/settings.json unless
// --settings names another file. Every key is optional and takes the
// default written beside it; an unknown key is logged once.
struct Settings {
    static constexpr const char* DEFAULT_PATH = "config/settings.json";
    static constexpr const char* EMBEDDED = "embedded";
    // The base path every server address ends with.
    static constexpr const char* API_PATH = "/slots-app/api";
    // The page checked for the network when the game server is a remote one.
    static constexpr const char* PUBLIC_CHECK_URL = "https://www.google.com/generate_204";

    struct Ads {
        std::string appId;  // default ""
        std::string rewardedUnitId;  // default ""
        std::string interstitialUnitId;  // default ""
        std::string bannerUnitId;  // default ""
        float loadSeconds = 1;  // how long the local ad network takes to load an advert
        bool failLoading = false;  // the local ad network fails every load
        void Read(engine::JsonObjectView& json);
    };
    struct Analytics {
        std::string file = "analytics.jsonl";  // in the data folder
        void Read(engine::JsonObjectView& json);
    };

    std::string serverUrl = EMBEDDED;  // base address with API_PATH; "embedded" starts the in-process server
    std::string clientCredentials;  // the Basic value; default "" (the server refuses it)
    std::string connectivityCheckUrl;  // default "": see ConnectivityCheckUrlFor
    std::string storePageUrl;  // links default to "" (nothing to open)
    std::string creditsUrl;
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    std::string supportEmail;
    std::string socialAppId;
    std::string socialShareLink;
    // The local social network's test user who logs in: 1, 2, ... or a user id
    // (platform::SocialTestUsers); --social-user overrides it. Default "1".
    std::string socialUser = "1";
    Ads ads;
    Analytics analytics;
    std::string pushAppId;
    std::vector<std::string> devServers;  // base addresses the development switcher offers; default none
    std::string storeReceiptSecret;  // shared with the server's settings; default ""
    std::string socialTokenSecret;  // shared with the server's settings; default ""
    std::string languageId = "en";
    // The folder the local gallery offers pictures from; default "": the game's
    // own sample pictures, written into the data folder at the first pick.
    std::string galleryDir;
    // Every session is recorded into the data folder's recordings/, the last
    // five kept (--record names a file instead). Default false.
    bool recordSessions = false;

    // None, with the reason in `error`, when the text is not a settings object.
    static std::optional<Settings> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<Settings> Load(const std::filesystem::path& path, std::string* error = nullptr);

    bool IsEmbedded() const { return serverUrl.empty() || serverUrl == EMBEDDED; }
    // The page the session checks for the network, given the server address
    // in use: the configured one when set; otherwise the game server's own
    // "/isalive" when that server is embedded or on loopback (so a machine
    // without outside network plays), else PUBLIC_CHECK_URL.
    std::string ConnectivityCheckUrlFor(const std::string& serverUrlInUse) const;

    void Read(engine::JsonObjectView& json);
};
