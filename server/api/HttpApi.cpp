#include "server/api/HttpApi.h"

#include <chrono>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/api/Answer.h"
#include "server/api/RequestBody.h"
#include "server/auth/TokenService.h"
#include "server/core/ApiError.h"
#include "server/core/UtcTime.h"
#include "server/game/PlayerService.h"
#include "server/game/ShopService.h"
#include "server/game/SocialLinkService.h"
#include "server/game/SpinService.h"

namespace slotserver {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The request being served on this thread, from routing to the log line.
struct RequestTiming {
    uint64_t id = 0;
    SteadyClock::time_point start;
};
thread_local RequestTiming currentRequest;

std::string ErrorBody(const std::string& message) { return nlohmann::json{{"error", message}}.dump(); }

// Token requests carry a single zero byte; an empty body is read the same.
bool IsEmptyTokenBody(const std::string& body) { return body.empty() || body == std::string(1, '\0'); }

// The machine id of a "/slots/<id>" or "/lastspin/<id>" path.
int PathSlotId(const httplib::Request& request) { return std::stoi(request.matches[1].str()); }

// The timed reward is claimed with "{}"; a client that sends nothing means the same.
RequestBody ParseOptionalBody(const std::string& text) {
    return text.empty() ? RequestBody::Parse("{}") : RequestBody::Parse(text);
}

}  // namespace

HttpApi::HttpApi(const Services& services, AccessLog& log, const Clock& clock)
    : _services(services), _log(log), _clock(clock) {}

void HttpApi::Register(httplib::Server& server) {
    server.set_payload_max_length(MAX_BODY_BYTES);
    // Only stamps the request: refusing here would answer before the body is
    // read, and its bytes would then be taken for the next request on the
    // same keep-alive connection.
    server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
        currentRequest = {_nextRequestId++, SteadyClock::now()};
        response.set_header("X-Request-Id", std::to_string(currentRequest.id));
        response.set_header("X-response-time", FormatUtc(_clock.Now()));
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        const double milliseconds = currentRequest.id == 0
            ? 0.0
            : std::chrono::duration<double, std::milli>(SteadyClock::now() - currentRequest.start).count();
        _log.Request(currentRequest.id, request.method, request.path, response.status, milliseconds);
        currentRequest = {};
    });

    server.Get("/isalive", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"alive\":true}", "application/json");
    });
    Route(server, "POST", "/auth/tokens", &HttpApi::IssueTokens);
    Route(server, "POST", "/auth/refresh", &HttpApi::RefreshTokens);
    Route(server, "GET", "/player", &HttpApi::Player);
    Route(server, "POST", "/setname", &HttpApi::SetName);
    Route(server, "POST", "/gettimedreward", &HttpApi::TimedReward);
    Route(server, "GET", "/shopassortment", &HttpApi::ShopAssortment);
    Route(server, "POST", "/purchase", &HttpApi::Purchase);
    Route(server, "POST", "/fbauth", &HttpApi::SocialLink);
    Route(server, "POST", "/fbauthdeside", &HttpApi::SocialDecide);
    Route(server, "GET", "/slots", &HttpApi::SlotList);
    Route(server, "GET", R"(/slots/(\d{1,9}))", &HttpApi::SlotRecord);
    Route(server, "GET", R"(/lastspin/(\d{1,9}))", &HttpApi::LastSpin);
    Route(server, "POST", "/spin", &HttpApi::Spin);
}

void HttpApi::Route(httplib::Server& server, const char* method, const std::string& path, Endpoint endpoint) {
    auto handler = [this, endpoint](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response, endpoint);
    };
    const std::string pattern = std::string(BASE_PATH) + path;
    if (std::string_view(method) == "GET")
        server.Get(pattern, handler);
    else
        server.Post(pattern, handler);
}

void HttpApi::Serve(const httplib::Request& request, httplib::Response& response, Endpoint endpoint) {
    if (RefuseOtherApiVersions(request, response)) return;
    Answer answer;
    try {
        answer = (this->*endpoint)(request);
    } catch (const ApiError& error) {
        answer = {error.Status(), ErrorBody(error.what())};
        _log.Note("req=" + std::to_string(currentRequest.id) + " refused: " + error.what());
    } catch (const std::exception& error) {
        answer = {500, ErrorBody("internal error")};
        _log.Note("req=" + std::to_string(currentRequest.id) + " internal error: " + error.what());
    }
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType.c_str());
}

bool HttpApi::RefuseOtherApiVersions(const httplib::Request& request, httplib::Response& response) {
    if (request.get_header_value("Api-Version") == API_VERSION) return false;
    response.status = 426;
    response.set_content(ErrorBody("this server speaks Api-Version 2"), "application/json");
    return true;
}

int64_t HttpApi::Authenticate(const httplib::Request& request) {
    return _services.tokens.Authenticate(request.get_header_value("Authorization"));
}

Answer HttpApi::IssueTokens(const httplib::Request& request) {
    if (!IsEmptyTokenBody(request.body)) throw ApiError(400, "a token request has no body");
    return {200, _services.tokens.IssueForNewAccount(request.get_header_value("Authorization")), "text/plain"};
}

Answer HttpApi::RefreshTokens(const httplib::Request& request) {
    if (!IsEmptyTokenBody(request.body)) throw ApiError(400, "a token request has no body");
    return {200, _services.tokens.Refresh(request.get_header_value("Authorization")), "text/plain"};
}

Answer HttpApi::Player(const httplib::Request& request) {
    return {200, _services.players.Player(Authenticate(request))};
}

Answer HttpApi::SetName(const httplib::Request& request) {
    const int64_t accountId = Authenticate(request);
    _services.players.SetName(accountId, RequestBody::Parse(request.body).Required("name"));
    return {200, "{}"};
}

Answer HttpApi::TimedReward(const httplib::Request& request) {
    const int64_t accountId = Authenticate(request);
    ParseOptionalBody(request.body);
    return {200, _services.players.ClaimTimedReward(accountId)};
}

Answer HttpApi::ShopAssortment(const httplib::Request& request) {
    Authenticate(request);
    return {200, _services.shop.Assortment()};
}

Answer HttpApi::Purchase(const httplib::Request& request) {
    const int64_t accountId = Authenticate(request);
    const RequestBody body = RequestBody::Parse(request.body);
    const std::string& productId = body.Required("purchaseId");
    if (body.Has("receipt") || body.Has("transactionID")) {
        return {200,
                _services.shop.BuyWithMoney(accountId, productId, body.Required("receipt"),
                                            body.Required("transactionID"))};
    }
    return {200, _services.shop.BuyWithGems(accountId, productId)};
}

Answer HttpApi::SocialLink(const httplib::Request& request) {
    const int64_t accountId = Authenticate(request);
    const RequestBody body = RequestBody::Parse(request.body);
    SocialAnswer answer = _services.social.Link(accountId, body.Required("userId"), body.Required("token"));
    return {answer.status, std::move(answer.body)};
}

Answer HttpApi::SocialDecide(const httplib::Request& request) {
    const int64_t accountId = Authenticate(request);
    const RequestBody body = RequestBody::Parse(request.body);
    return {
        200,
        _services.social.Decide(accountId, body.Required("userId"), body.Required("token"), body.Required("choice"))};
}

Answer HttpApi::SlotList(const httplib::Request& request) {
    Authenticate(request);
    return {200, _services.spins.SlotList()};
}

Answer HttpApi::SlotRecord(const httplib::Request& request) {
    Authenticate(request);
    return {200, _services.spins.SlotRecord(PathSlotId(request))};
}

Answer HttpApi::LastSpin(const httplib::Request& request) {
    const int64_t accountId = Authenticate(request);
    return {200, _services.spins.LastSpin(accountId, PathSlotId(request))};
}

Answer HttpApi::Spin(const httplib::Request& request) {
    const int64_t accountId = Authenticate(request);
    const RequestBody body = RequestBody::Parse(request.body);
    const int slotId = RequestBody::ParseInt(body.Required("slotId"), "slotId");
    const int bet = RequestBody::ParseInt(body.Required("bet"), "bet");
    return {200, _services.spins.Spin(accountId, slotId, bet)};
}

}  // namespace slotserver
