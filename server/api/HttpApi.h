#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "server/api/AccessLog.h"
#include "server/api/Services.h"
#include "server/core/Clock.h"
#include "server/http/HttpHandler.h"

namespace slotserver {

struct Answer;

// The endpoints under BASE_PATH, plus "/isalive" at the root. Every answer
// carries "X-Request-Id" and "X-response-time"; every request is logged.
class HttpApi : public HttpHandler {
public:
    static constexpr const char* BASE_PATH = "/slots-app/api";
    static constexpr const char* API_VERSION = "2";

    HttpApi(const Services& services, AccessLog& log, const Clock& clock);

    // Every POST writes, and so waits for the writing thread; GETs only read.
    bool MayBlock(const HttpRequest& request) const override { return request.method != "GET"; }
    HttpResponse Serve(const HttpRequest& request) override;
    HttpResponse Refuse(const HttpRequest& request, int status, const std::string& reason) override;

private:
    using Endpoint = Answer (HttpApi::*)(const HttpRequest&);

    // Null for an unknown path, or a known path with the other method.
    static Endpoint FindEndpoint(const HttpRequest& request);
    Answer Dispatch(const HttpRequest& request, uint64_t requestId);
    HttpResponse Stamped(const Answer& answer, uint64_t requestId) const;
    int64_t Authenticate(const HttpRequest& request);

    Answer IsAlive(const HttpRequest& request);
    Answer IssueTokens(const HttpRequest& request);
    Answer RefreshTokens(const HttpRequest& request);
    Answer Player(const HttpRequest& request);
    Answer SetName(const HttpRequest& request);
    Answer TimedReward(const HttpRequest& request);
    Answer ShopAssortment(const HttpRequest& request);
    Answer Purchase(const HttpRequest& request);
    Answer SocialLink(const HttpRequest& request);
    Answer SocialDecide(const HttpRequest& request);
    Answer SlotList(const HttpRequest& request);
    Answer SlotRecord(const HttpRequest& request);
    Answer LastSpin(const HttpRequest& request);
    Answer Spin(const HttpRequest& request);

    Services _services;
    AccessLog& _log;
    const Clock& _clock;
    std::atomic<uint64_t> _nextRequestId{1};
};

}  // namespace slotserver
