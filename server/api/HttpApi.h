#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "server/api/AccessLog.h"
#include "server/api/Services.h"
#include "server/core/Clock.h"
#include "server/game/RequestKey.h"
#include "server/http/HttpHandler.h"

namespace slotserver {

// The endpoints under BASE_PATH, plus "/isalive" and "/ready" at the root. Every answer
// carries "X-Request-Id" and "X-response-time"; every request is logged.
class HttpApi : public HttpHandler {
public:
    static constexpr const char* BASE_PATH = "/slots-app/api";
    static constexpr const char* API_VERSION = "2";

    // `readsMayBlock`: whether reading the database may wait, as it does on a
    // database server; otherwise only requests that write are sent to workers.
    HttpApi(const Services& services, AccessLog& log, const Clock& clock, bool readsMayBlock);

    // Every POST writes, and so waits for the writing thread; GETs and HEADs only read.
    bool MayBlock(const HttpRequest& request) const override {
        return _readsMayBlock || (request.method != "GET" && request.method != "HEAD");
    }
    // A player's requests queue by its work token: the sender is known
    // before the token is looked up, and each device of a player shares it.
    std::string QueueOf(const HttpRequest& request) const override;
    HttpResponse Busy(const HttpRequest& request) override;
    HttpResponse Serve(const HttpRequest& request) override;
    HttpResponse Refuse(const HttpRequest& request, int status, const std::string& reason) override;

private:
    using Endpoint = HttpResponse (HttpApi::*)(const HttpRequest&);

    // Null for an unknown path, or a known path with the other method.
    static Endpoint FindEndpoint(const HttpRequest& request);
    HttpResponse Dispatch(const HttpRequest& request, uint64_t requestId);
    // `response` with the request id and the server time.
    HttpResponse Stamped(HttpResponse response, uint64_t requestId) const;
    int64_t Authenticate(const HttpRequest& request);
    // Serves a request that changes money once per Idempotency-Key: a key
    // seen before is answered as it was the first time, changing nothing.
    // `serveFindsRepeats`: the service looks the key up itself, in the read
    // it makes anyway.
    HttpResponse Once(const HttpRequest& request, int64_t accountId,
                      const std::function<HttpResponse(const RequestKey&)>& serve, bool serveFindsRepeats = false);

    HttpResponse IsAlive(const HttpRequest& request);
    HttpResponse Ready(const HttpRequest& request);
    HttpResponse IssueTokens(const HttpRequest& request);
    HttpResponse RefreshTokens(const HttpRequest& request);
    HttpResponse Player(const HttpRequest& request);
    HttpResponse SetName(const HttpRequest& request);
    HttpResponse TimedReward(const HttpRequest& request);
    HttpResponse ShopAssortment(const HttpRequest& request);
    HttpResponse Purchase(const HttpRequest& request);
    HttpResponse SocialLink(const HttpRequest& request);
    HttpResponse SocialDecide(const HttpRequest& request);
    HttpResponse SlotList(const HttpRequest& request);
    HttpResponse SlotRecord(const HttpRequest& request);
    HttpResponse LastSpin(const HttpRequest& request);
    HttpResponse Spin(const HttpRequest& request);

    Services _services;
    AccessLog& _log;
    const Clock& _clock;
    const bool _readsMayBlock;
    std::atomic<uint64_t> _nextRequestId{1};
};

}  // namespace slotserver
