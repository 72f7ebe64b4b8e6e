#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "server/api/AccessLog.h"
#include "server/api/Services.h"
#include "server/core/Clock.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace slotserver {

struct Answer;

// The endpoints under BASE_PATH, plus "/isalive" at the root. Every answer
// carries "X-Request-Id" and "X-response-time"; every request is logged.
class HttpApi {
public:
    static constexpr const char* BASE_PATH = "/slots-app/api";
    static constexpr const char* API_VERSION = "2";
    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;

    HttpApi(const Services& services, AccessLog& log, const Clock& clock);

    void Register(httplib::Server& server);

private:
    using Endpoint = Answer (HttpApi::*)(const httplib::Request&);

    void Route(httplib::Server& server, const char* method, const std::string& path, Endpoint endpoint);
    void Serve(const httplib::Request& request, httplib::Response& response, Endpoint endpoint);
    bool RefuseOtherApiVersions(const httplib::Request& request, httplib::Response& response);
    int64_t Authenticate(const httplib::Request& request);

    Answer IssueTokens(const httplib::Request& request);
    Answer RefreshTokens(const httplib::Request& request);
    Answer Player(const httplib::Request& request);
    Answer SetName(const httplib::Request& request);
    Answer TimedReward(const httplib::Request& request);
    Answer ShopAssortment(const httplib::Request& request);
    Answer Purchase(const httplib::Request& request);
    Answer SocialLink(const httplib::Request& request);
    Answer SocialDecide(const httplib::Request& request);
    Answer SlotList(const httplib::Request& request);
    Answer SlotRecord(const httplib::Request& request);
    Answer LastSpin(const httplib::Request& request);
    Answer Spin(const httplib::Request& request);

    Services _services;
    AccessLog& _log;
    const Clock& _clock;
    std::atomic<uint64_t> _nextRequestId{1};
};

}  // namespace slotserver
