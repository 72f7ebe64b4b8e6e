/*
 * Reads the game's settings from JSON and picks the page that tells whether the network is up.
 * Load turns a file into text and passes it to Parse, which builds a Settings whose members
 * already hold their defaults; the Read methods then take the keys that are present. Unknown keys
 * cost a warning, not the load. A file that can't be read or parsed gives no settings at all, with
 * the path in the reason.
 */
#include "game/app/Settings.h"

#include <set>

#include "engine/json/JsonDocument.h"
#include "engine/log/Log.h"
#include "engine/storage/PrivateFile.h"
#include "game/net/ServerAction.h"

namespace {

// Has to match the keys taken in Settings::Read: a key read there but absent here would work and
// still be logged as ignored. std::less<> lets a string_view be looked up without building a
// string.
const std::set<std::string, std::less<>> KNOWN_KEYS{
    "serverUrl",         "clientCredentials", "connectivityCheckUrl", "storePageUrl",
    "creditsUrl",        "privacyPolicyUrl",  "termsOfServiceUrl",    "supportEmail",
    "socialAppId",       "socialShareLink",   "socialUser",           "ads",
    "analytics",         "pushAppId",         "devServers",           "storeReceiptSecret",
    "socialTokenSecret", "languageId",        "galleryDir",           "recordSessions"};
const std::set<std::string, std::less<>> KNOWN_ADS_KEYS{"appId",        "rewardedUnitId", "interstitialUnitId",
                                                        "bannerUnitId", "loadSeconds",    "failLoading"};
const std::set<std::string, std::less<>> KNOWN_ANALYTICS_KEYS{"file"};

void LogUnknownKeys(const engine::JsonObjectView& json, const std::set<std::string, std::less<>>& known,
                    const std::string& prefix) {
    // Holds the names already warned about in this object, so a key that occurs twice in the text
    // is logged once.
    std::set<std::string, std::less<>> reported;
    json.Value().ForEachMember([&](std::string_view name, const engine::JsonValueView&) {
        if (known.contains(name) || reported.contains(name)) return;
        reported.emplace(name);
        engine::Log::Warning("settings: unknown key " + prefix + std::string(name) + " is ignored");
    });
}

// "http://127.0.0.1:8080/slots-app/api" -> "http://127.0.0.1:8080"
std::string RootOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? url : url.substr(0, path);
}

bool IsLoopback(const std::string& url) {
    const std::string root = RootOf(url);
    const std::size_t scheme = root.find("://");
    std::string host = scheme == std::string::npos ? root : root.substr(scheme + 3);
    // Tested before the cut at the first colon, which would leave only "[" of "[::1]:8080".
    if (host.starts_with("[::1]")) return true;
    host = host.substr(0, host.find(':'));
    return host == "localhost" || host.starts_with("127.");
}

// A path there could make the game append to any file the player can write.
bool IsPlainFileName(const std::string& name) {
    // "." and ".." contain no slash but name folders, so they need tests of their own.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

void Settings::Ads::Read(engine::JsonObjectView& json) {
    LogUnknownKeys(json, KNOWN_ADS_KEYS, "ads.");
    json.Get("appId", appId);
    json.Get("rewardedUnitId", rewardedUnitId);
    json.Get("interstitialUnitId", interstitialUnitId);
    json.Get("bannerUnitId", bannerUnitId);
    json.Get("loadSeconds", loadSeconds);
    json.Get("failLoading", failLoading);
}

void Settings::Analytics::Read(engine::JsonObjectView& json) {
    LogUnknownKeys(json, KNOWN_ANALYTICS_KEYS, "analytics.");
    // Read into a copy, so that `file` still holds its default when the name is refused. With
    // "logs/a.jsonl" the slash fails the test, the warning quotes that name and "analytics.jsonl"
    // stays in use.
    std::string named = file;
    json.Get("file", named);
    if (IsPlainFileName(named)) {
        file = std::move(named);
    } else {
        engine::Log::Warning("settings: analytics.file '" + named + "' is not a file name in the data folder; " + file +
                             " is used");
    }
}

// A new setting needs a Get here and an entry in KNOWN_KEYS. Ads and Analytics have a Read of
// their own, which checks their keys against their own lists.
void Settings::Read(engine::JsonObjectView& json) {
    LogUnknownKeys(json, KNOWN_KEYS, "");
    json.Get("serverUrl", serverUrl);
    json.Get("clientCredentials", clientCredentials);
    json.Get("connectivityCheckUrl", connectivityCheckUrl);
    json.Get("storePageUrl", storePageUrl);
    json.Get("creditsUrl", creditsUrl);
    json.Get("privacyPolicyUrl", privacyPolicyUrl);
    json.Get("termsOfServiceUrl", termsOfServiceUrl);
    json.Get("supportEmail", supportEmail);
    json.Get("socialAppId", socialAppId);
    json.Get("socialShareLink", socialShareLink);
    json.Get("socialUser", socialUser);
    json.Get("ads", ads);
    json.Get("analytics", analytics);
    json.Get("pushAppId", pushAppId);
    json.Get("devServers", devServers);
    json.Get("storeReceiptSecret", storeReceiptSecret);
    json.Get("socialTokenSecret", socialTokenSecret);
    json.Get("languageId", languageId);
    json.Get("galleryDir", galleryDir);
    json.Get("recordSessions", recordSessions);
}

std::optional<Settings> Settings::Parse(std::string_view text, std::string* error) {
    return engine::JsonDocument::ReadAs<Settings>(text, error);
}

std::optional<Settings> Settings::Load(const std::filesystem::path& path, std::string* error) {
    // A local reason is needed because the caller may pass no `error`, and because the path is put
    // in front of it.
    std::string readError;
    const std::optional<std::string> text = engine::PrivateFile::Read(path, &readError);
    if (!text) {
        if (error) *error = "settings " + path.string() + " not read: " + readError;
        return std::nullopt;
    }
    std::string parseError;
    std::optional<Settings> settings = Parse(*text, &parseError);
    if (!settings && error) *error = "settings " + path.string() + ": " + parseError;
    return settings;
}

std::string Settings::ConnectivityCheckUrlFor(const std::string& serverUrlInUse) const {
    if (!connectivityCheckUrl.empty()) return connectivityCheckUrl;
    if (IsEmbedded() || IsLoopback(serverUrlInUse)) return RootOf(serverUrlInUse) + ServerAction::IS_IT_AILVE;
    return PUBLIC_CHECK_URL;
}
