#pragma once

#include <string>
#include <string_view>

#include "engine/net/HttpResponse.h"

// What a session record may keep of what passes: the tokens, the social
// network's access token and the build's shared secrets are blanked, as the
// request log blanks them, before anything reaches the file. A replay reads
// only the shapes around them.
class RecordSecrets {
public:
    // Stands in for every blanked token, so that a token answer still reads as one.
    static constexpr const char* BLANK = "blanked";

    // A token pair answered with both tokens' ids blanked (their validity
    // kept); any other answer with its "fbToken" emptied.
    static std::string AnswerBody(const engine::HttpRequest& request, const engine::HttpResponse& response);
    // The settings' text with the shared secrets and the client credentials blanked.
    static std::string SettingsText(std::string_view settings);

    static bool IsTokenRequest(const engine::HttpRequest& request);
};
