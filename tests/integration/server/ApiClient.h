#pragma once

#include <map>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/auth/Crypto.h"

namespace testsupport {

// Speaks to the server as the game client does: the same four headers on
// every request, string-valued indented JSON bodies, the Base64 token pair.
class ApiClient {
public:
    static constexpr const char* BASE = "/slots-app/api";

    ApiClient(const std::string& host, int port) : _http(host, port) {
        _http.set_keep_alive(true);
        _http.set_tcp_nodelay(true);
        _http.set_read_timeout(30);  // a commit can stall for seconds on a busy shared disk
    }

    // POSTs the token request with the client's Basic credentials; keeps the pair.
    httplib::Result FetchTokens(const std::string& basicCredentials) {
        return TokenRequest("/auth/tokens", "Basic " + basicCredentials);
    }
    httplib::Result Refresh() { return TokenRequest("/auth/refresh", Bearer(_refreshToken)); }

    httplib::Result Get(const std::string& path) { return _http.Get(BASE + path, Headers(Bearer(_workToken))); }
    httplib::Result Post(const std::string& path, const std::map<std::string, std::string>& members) {
        return PostRaw(path, nlohmann::json(members).dump(2));
    }
    // A POST as one press of the game sends it: with its Idempotency-Key.
    httplib::Result PostOnce(const std::string& path, const std::map<std::string, std::string>& members,
                             const std::string& key) {
        httplib::Headers headers = Headers(Bearer(_workToken));
        headers.emplace("Idempotency-Key", key);
        return _http.Post(BASE + path, headers, nlohmann::json(members).dump(2), "application/json");
    }
    httplib::Result PostRaw(const std::string& path, const std::string& body) {
        return _http.Post(BASE + path, Headers(Bearer(_workToken)), body, "application/json");
    }
    httplib::Result Send(const std::string& method, const std::string& path, const httplib::Headers& headers,
                         const std::string& body) {
        if (method == "GET") return _http.Get(path, headers);
        return _http.Post(path, headers, body, "application/json");
    }

    // The player record, parsed; fails the calling test when it is not 200.
    nlohmann::json Player() { return Json(Get("/player")); }
    nlohmann::json Spin(int slotId, int bet) {
        return Json(Post("/spin", {{"slotId", std::to_string(slotId)}, {"bet", std::to_string(bet)}}));
    }

    static nlohmann::json Json(const httplib::Result& result) {
        if (!result || result->status != 200) return nlohmann::json();
        return nlohmann::json::parse(result->body, nullptr, false);
    }

    static httplib::Headers Headers(const std::string& authorization, const char* apiVersion = "2") {
        httplib::Headers headers = {{"Authorization", authorization}, {"Accept", "application/json"}};
        if (apiVersion) headers.emplace("Api-Version", apiVersion);
        return headers;
    }
    std::string WorkBearer() const { return Bearer(_workToken); }
    // Goes on with the session of `other`, as a second device of the player would.
    void ShareSession(const ApiClient& other) {
        _workToken = other._workToken;
        _refreshToken = other._refreshToken;
    }
    std::string RefreshBearer() const { return Bearer(_refreshToken); }

private:
    static std::string Bearer(const nlohmann::json& token) {
        return "Bearer " + slotserver::crypto::Base64Encode(token.dump());
    }

    httplib::Result TokenRequest(const std::string& path, const std::string& authorization) {
        httplib::Result result =
            _http.Post(BASE + path, Headers(authorization), std::string(1, '\0'), "application/json");
        if (result && result->status == 200) {
            const nlohmann::json pair =
                nlohmann::json::parse(slotserver::crypto::Base64Decode(result->body).value_or(""));
            _workToken = pair["workToken"];
            _refreshToken = pair["refreshToken"];
        }
        return result;
    }

    httplib::Client _http;
    nlohmann::json _workToken;
    nlohmann::json _refreshToken;
};

}  // namespace testsupport
