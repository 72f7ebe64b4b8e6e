#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonWriter.h"
#include "engine/net/HttpRequest.h"

// The response text; none after a failure that the session has already shown.
using ResponseCallback = std::function<void(const std::optional<std::string>& text)>;

// One request of the session: the transport request, its callback and what
// the request log shows of its body.
struct WebRequestData {
    engine::HttpRequest request;
    ResponseCallback callback;
    // The body on one line (line separators become spaces); none without a body.
    std::optional<std::string> postData;
    // The body as logged: like postData with every "token" member emptied.
    std::optional<std::string> loggedPostData;
    // Set for the token requests, which carry their own "Authorization"
    // value; every other request carries the work token in force when sent.
    std::optional<std::string> authorization;
    // A request for fresh tokens with the client credentials.
    bool isCredentialRequest = false;
    // The Idempotency-Key of a request that changes what the player holds:
    // chosen once when the player acts, and sent with every re-send.
    std::optional<std::string> idempotencyKey;

    static WebRequestData Get(std::string url, ResponseCallback callback);
    static WebRequestData Post(std::string url, const engine::JsonWriter::TextMembers& members,
                               ResponseCallback callback);
    // A token request: a POST whose body is one zero byte.
    static WebRequestData TokenPost(std::string url, std::string authorization, ResponseCallback callback);
    // An answer as the request log keeps it: the social access token that
    // player records carry ("fbToken") emptied.
    static std::string LoggedAnswer(std::string_view body);

    bool IsTokenRequest() const { return authorization.has_value(); }
    // The same request, re-sent or not: address, method, body and key.
    bool IsSameRequest(const WebRequestData& other) const;

    // Same address, method, body, key and callback; headers and time-out are
    // set again when the copy is sent.
    WebRequestData Clone() const;
};
