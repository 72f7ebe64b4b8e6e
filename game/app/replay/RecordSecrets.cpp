#include "game/app/replay/RecordSecrets.h"

#include <array>
#include <nlohmann/json.hpp>

#include "game/net/Base64.h"
#include "game/net/TokenHolder.h"
#include "game/net/WebRequestData.h"

namespace {

constexpr std::array<const char*, 3> SECRET_SETTINGS{"clientCredentials", "storeReceiptSecret", "socialTokenSecret"};

nlohmann::json BlankedToken(const Token& token) { return {{"id", RecordSecrets::BLANK}, {"valid", token.valid}}; }

}  // namespace

bool RecordSecrets::IsTokenRequest(const engine::HttpRequest& request) {
    // The session's token requests, and only they, carry one zero byte.
    return request.method == engine::HttpMethod::Post && request.body == std::string(1, '\0');
}

std::string RecordSecrets::AnswerBody(const engine::HttpRequest& request, const engine::HttpResponse& response) {
    constexpr long OK = 200;
    if (!IsTokenRequest(request) || response.status != OK) return WebRequestData::LoggedAnswer(response.body);
    const std::optional<TokenHolder> holder = TokenHolder::StringToTokenHolder(response.body);
    // Not a token pair: nothing of it is kept, and it fails on replay as it failed here.
    if (!holder) return {};
    const nlohmann::json blanked{{"workToken", BlankedToken(holder->workToken)},
                                 {"refreshToken", BlankedToken(holder->refreshToken)}};
    return Base64::Encode(blanked.dump());
}

std::string RecordSecrets::SettingsText(std::string_view settings) {
    nlohmann::json json = nlohmann::json::parse(settings, nullptr, false);
    if (!json.is_object()) return "{}";
    for (const char* key : SECRET_SETTINGS) {
        if (json.contains(key)) json[key] = BLANK;
    }
    return json.dump();
}
