/*
 * Turns an HTTP request into its answer. Serve numbers and times the request, Dispatch picks the
 * endpoint, checks the API version and turns exceptions into error answers, and Stamped adds the
 * common headers. Busy and Refuse answer without reaching an endpoint, yet number, log and stamp
 * in the same way. Endpoints that change a player's data authenticate, read the body and then work
 * inside Once, which answers a repeated request with the answer kept from the first.
 */
#include "server/api/HttpApi.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/api/ReadinessCheck.h"
#include "server/api/RequestBody.h"
#include "server/auth/AccountCreationLimit.h"
#include "server/auth/Crypto.h"
#include "server/auth/TokenService.h"
#include "server/core/ApiError.h"
#include "server/core/UtcTime.h"
#include "server/game/KeptAnswers.h"
#include "server/game/PlayerService.h"
#include "server/game/ShopService.h"
#include "server/game/SocialLinkService.h"
#include "server/game/SpinService.h"

namespace slotserver {

namespace {

using SteadyClock = std::chrono::steady_clock;
// Nine digits keep an id within an int: the largest, 999999999, is below 2147483647, so std::stoi
// in PathSlotId does not overflow.
constexpr std::size_t MAX_SLOT_ID_DIGITS = 9;
// The error text in KeyOf spells this number out, so the two change together.
constexpr std::size_t MAX_REQUEST_KEY = 64;

// Built by the JSON library so that quotes and backslashes in the message are escaped.
std::string ErrorBody(const std::string& message) { return nlohmann::json{{"error", message}}.dump(); }

// Token requests carry a single zero byte; an empty body is read the same.
bool IsEmptyTokenBody(const std::string& body) { return body.empty() || body == std::string(1, '\0'); }

// Digits only, and at least one: "12" and "007" pass, while "", "-1" and "12/3" do not.
bool IsSlotId(std::string_view text) {
    return !text.empty() && text.size() <= MAX_SLOT_ID_DIGITS &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The machine id of a "/slots/<id>" or "/lastspin/<id>" path, checked by the routing.
int PathSlotId(const HttpRequest& request) { return std::stoi(request.path.substr(request.path.rfind('/') + 1)); }

// The timed reward is claimed with "{}"; a client that sends nothing means the same.
RequestBody ParseOptionalBody(const std::string& text) {
    return text.empty() ? RequestBody::Parse("{}") : RequestBody::Parse(text);
}

// The empty text passes, as all_of is true for an empty range; this is how a request without the
// header gets through KeyOf.
bool IsRequestKey(std::string_view text) {
    return text.size() <= MAX_REQUEST_KEY && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                   c == '_';
           });
}

// Empty without the header: the request is served as it comes.
RequestKey KeyOf(const HttpRequest& request, int64_t accountId) {
    const std::string& key = request.Header("idempotency-key");
    if (!IsRequestKey(key)) throw ApiError(400, "an Idempotency-Key is up to 64 letters, digits, '-' and '_'");
    // The hash covers method, path and body, which ties the key to one exact request: the same key
    // on a spin with another bet gives a different hash.
    return {accountId, key, crypto::Sha256Hex(request.method + ' ' + request.path + '\n' + request.body)};
}

// Only status and body are taken from the kept answer; Serve then stamps the replay with the new
// request's id and time.
HttpResponse Replayed(const RequestKeys::Answer& answer) { return {answer.status, answer.body}; }

// Measured on the steady clock, so a change of the system time does not distort a duration.
double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

}  // namespace

HttpApi::HttpApi(const Services& services, AccessLog& log, const Clock& clock, bool readsMayBlock)
    : _services(services), _log(log), _clock(clock), _readsMayBlock(readsMayBlock) {}

// Tries the two health paths, then the exact paths, then those ending in a slot id. Null means no
// match, which Dispatch answers with 404; a known path with the wrong method ends there too.
HttpApi::Endpoint HttpApi::FindEndpoint(const HttpRequest& request) {
    struct Fixed {
        const char* method;
        const char* path;
        Endpoint endpoint;
    };
    // Paths here are relative to BASE_PATH and must match whole. A new endpoint without an id in
    // its path needs only a row in this table.
    static constexpr Fixed FIXED[] = {
        {"POST", "/auth/tokens", &HttpApi::IssueTokens},
        {"POST", "/auth/refresh", &HttpApi::RefreshTokens},
        {"GET", "/player", &HttpApi::Player},
        {"POST", "/setname", &HttpApi::SetName},
        {"POST", "/gettimedreward", &HttpApi::TimedReward},
        {"GET", "/shopassortment", &HttpApi::ShopAssortment},
        {"POST", "/purchase", &HttpApi::Purchase},
        {"POST", "/fbauth", &HttpApi::SocialLink},
        {"POST", "/fbauthdeside", &HttpApi::SocialDecide},
        {"GET", "/slots", &HttpApi::SlotList},
        {"POST", "/spin", &HttpApi::Spin},
    };
    // The closing slash keeps these apart from the exact paths: "/slots" is the list, while
    // "/slots/12" matches here and leaves "12" to be checked as the id.
    static constexpr Fixed WITH_SLOT_ID[] = {
        {"GET", "/slots/", &HttpApi::SlotRecord},
        {"GET", "/lastspin/", &HttpApi::LastSpin},
    };
    // A HEAD is served as its GET; the HTTP layer sends the answer without its body.
    const std::string_view method = request.method == "HEAD" ? "GET" : std::string_view(request.method);
    // The health paths are compared whole, before BASE_PATH is required, so they are served
    // outside it.
    if (method == "GET" && request.path == "/isalive") return &HttpApi::IsAlive;
    if (method == "GET" && request.path == "/ready") return &HttpApi::Ready;
    std::string_view path = request.path;
    // remove_prefix does not check what it cuts, so the prefix must be confirmed first.
    if (!path.starts_with(BASE_PATH)) return nullptr;
    path.remove_prefix(std::string_view(BASE_PATH).size());
    for (const Fixed& route : FIXED) {
        if (method == route.method && path == route.path) return route.endpoint;
    }
    for (const Fixed& route : WITH_SLOT_ID) {
        // What follows the prefix must be a slot id, and PathSlotId relies on that: "/lastspin/7"
        // is routed, "/lastspin/7/x" and "/lastspin/" are not.
        if (method == route.method && path.starts_with(route.path) &&
            IsSlotId(path.substr(std::string_view(route.path).size()))) {
            return route.endpoint;
        }
    }
    return nullptr;
}

HttpResponse HttpApi::Serve(const HttpRequest& request) {
    // Taken before the work begins, so that notes written by Dispatch, the access line and the
    // X-Request-Id header all carry the same number.
    const uint64_t requestId = _nextRequestId++;
    const SteadyClock::time_point start = SteadyClock::now();
    HttpResponse response = Stamped(Dispatch(request, requestId), requestId);
    _log.Request(requestId, request.method, request.path, response.status, MillisecondsSince(start));
    return response;
}

// Requests with the same bearer token id get the same queue name, and those without one share the
// empty name. Authenticating the token is left to the endpoint.
std::string HttpApi::QueueOf(const HttpRequest& request) const {
    return BearerTokenId(request.Header("authorization")).value_or(std::string());
}

// No route lookup, version check or service call happens here or in Refuse, so the logged duration
// is 0.
HttpResponse HttpApi::Busy(const HttpRequest& request) {
    // One line, not a note as well: a client that does not wait asks again every second.
    const uint64_t requestId = _nextRequestId++;
    _log.Request(requestId, request.method, request.path, 429, 0.0);
    return Stamped({429, ErrorBody("too many requests of this player at once")}, requestId);
}

// The reason goes to the log and, except with 413, to the client, so it must hold nothing private.
HttpResponse HttpApi::Refuse(const HttpRequest& request, int status, const std::string& reason) {
    const uint64_t requestId = _nextRequestId++;
    _log.Note("req=" + std::to_string(requestId) + " refused: " + reason);
    _log.Request(requestId, request.method, request.path, status, 0.0);
    // A body over the limit is answered with no body, as before any endpoint saw it.
    return Stamped({status, status == 413 ? std::string() : ErrorBody(reason)}, requestId);
}

HttpResponse HttpApi::Dispatch(const HttpRequest& request, uint64_t requestId) {
    const Endpoint endpoint = FindEndpoint(request);
    if (!endpoint) return {404, ErrorBody("no such endpoint")};
    // An unknown path has already been answered with 404, so 426 is for real endpoints only. The
    // health checks are exempt, which lets a probe ask without sending the header; elsewhere a
    // missing header counts as a wrong version.
    if (endpoint != &HttpApi::IsAlive && endpoint != &HttpApi::Ready && request.Header("api-version") != API_VERSION) {
        return {426, ErrorBody("this server speaks Api-Version 2")};
    }
    // An ApiError's text is sent to the client with its status. The text of other exceptions goes
    // to the log alone and the client reads just "internal error"; the request id links the two.
    try {
        return (this->*endpoint)(request);
    } catch (const ApiError& error) {
        _log.Note("req=" + std::to_string(requestId) + " refused: " + error.what());
        return {error.Status(), ErrorBody(error.what())};
    } catch (const std::exception& error) {
        _log.Note("req=" + std::to_string(requestId) + " internal error: " + error.what());
        return {500, ErrorBody("internal error")};
    }
}

// Appends to the headers an endpoint has set, such as Retry-After. The time comes from the
// server's clock, which the options can replace, not from the one that measures durations.
HttpResponse HttpApi::Stamped(HttpResponse response, uint64_t requestId) const {
    response.headers.emplace_back("X-Request-Id", std::to_string(requestId));
    response.headers.emplace_back("X-response-time", FormatUtc(_clock.Now()));
    return response;
}

int64_t HttpApi::Authenticate(const HttpRequest& request) {
    return _services.tokens.Authenticate(request.Header("authorization"));
}

// Runs a change at most once per request key. Say two copies of a purchase arrive together: both
// find no kept answer and both call serve, but the one that comes second gets Taken and is
// answered with what the first one stored. The serve function must therefore pass the key on to
// its service. An exception other than Taken goes through to Dispatch.
HttpResponse HttpApi::Once(const HttpRequest& request, int64_t accountId,
                           const std::function<HttpResponse(const RequestKey&)>& serve, bool serveFindsRepeats) {
    // A malformed key throws 400 here, before anything is looked up or changed.
    const RequestKey key = KeyOf(request, accountId);
    // This lookup spares a plain repeat the work; it does not settle a race between two copies,
    // which is what the catch below is for.
    if (!serveFindsRepeats) {
        if (const std::optional<RequestKeys::Answer> stored = _services.kept.Repeated(key)) return Replayed(*stored);
    }
    try {
        return serve(key);
    } catch (const KeptAnswers::Taken&) {
        // The same key committed first on another connection or process.
        return Replayed(_services.kept.Repeated(key).value());
    }
}

// Asks no service, so it answers even while the database does not; Ready is the check that
// includes the database.
HttpResponse HttpApi::IsAlive(const HttpRequest&) { return {200, "{\"alive\":true}"}; }

HttpResponse HttpApi::Ready(const HttpRequest&) {
    if (!_services.readiness.Ready()) return {503, ErrorBody("the database does not answer")};
    return {200, "{\"ready\":true}"};
}

// The order matters: a request with a wrong body is refused before the limit is asked, and the
// limit is asked before an account is made. A wait of 30 from Take becomes 429 with "Retry-After:
// 30".
HttpResponse HttpApi::IssueTokens(const HttpRequest& request) {
    if (!IsEmptyTokenBody(request.body)) throw ApiError(400, "a token request has no body");
    if (const int64_t wait = _services.accountCreation.Take(request.remoteAddress); wait > 0) {
        return {429,
                ErrorBody("too many new accounts from this address"),
                "application/json",
                {{"Retry-After", std::to_string(wait)}}};
    }
    return {200, _services.tokens.IssueForNewAccount(request.Header("authorization")), "text/plain"};
}

// The account creation limit is not asked here, so refreshing does not count against an address.
HttpResponse HttpApi::RefreshTokens(const HttpRequest& request) {
    if (!IsEmptyTokenBody(request.body)) throw ApiError(400, "a token request has no body");
    return {200, _services.tokens.Refresh(request.Header("authorization")), "text/plain"};
}

HttpResponse HttpApi::Player(const HttpRequest& request) {
    return {200, _services.players.Player(Authenticate(request))};
}

HttpResponse HttpApi::SetName(const HttpRequest& request) {
    const int64_t accountId = Authenticate(request);
    const std::string name = RequestBody::Parse(request.body).Required("name");
    // The lambda may capture locals by reference because Once calls it before returning and does
    // not keep it.
    return Once(request, accountId, [&](const RequestKey& key) -> HttpResponse {
        _services.players.SetName(accountId, name, key);
        return {200, "{}"};
    });
}

// The parsed body is dropped: parsing only checks that what was sent can be read.
HttpResponse HttpApi::TimedReward(const HttpRequest& request) {
    const int64_t accountId = Authenticate(request);
    ParseOptionalBody(request.body);
    return Once(request, accountId, [&](const RequestKey& key) -> HttpResponse {
        return {200, _services.players.ClaimTimedReward(accountId, key)};
    });
}

// The account id is not needed, but the call stays because it checks the token; SlotList and
// SlotRecord do the same.
HttpResponse HttpApi::ShopAssortment(const HttpRequest& request) {
    Authenticate(request);
    return {200, _services.shop.Assortment()};
}

HttpResponse HttpApi::Purchase(const HttpRequest& request) {
    const int64_t accountId = Authenticate(request);
    const RequestBody body = RequestBody::Parse(request.body);
    const std::string& productId = body.Required("purchaseId");
    return Once(request, accountId, [&](const RequestKey& key) -> HttpResponse {
        // Either field alone chooses payment with money, and then both are required. A body with a
        // receipt but no transactionID thus does not fall through to spending gems.
        if (body.Has("receipt") || body.Has("transactionID")) {
            return {200,
                    _services.shop.BuyWithMoney(accountId, productId, body.Required("receipt"),
                                                body.Required("transactionID"), key)};
        }
        return {200, _services.shop.BuyWithGems(accountId, productId, key)};
    });
}

// The service chooses the status as well as the body here, while SocialDecide answers 200 whenever
// Decide returns.
HttpResponse HttpApi::SocialLink(const HttpRequest& request) {
    const int64_t accountId = Authenticate(request);
    const RequestBody body = RequestBody::Parse(request.body);
    return Once(request, accountId, [&](const RequestKey& key) -> HttpResponse {
        SocialAnswer answer = _services.social.Link(accountId, body.Required("userId"), body.Required("token"), key);
        return {answer.status, std::move(answer.body)};
    });
}

HttpResponse HttpApi::SocialDecide(const HttpRequest& request) {
    const int64_t accountId = Authenticate(request);
    const RequestBody body = RequestBody::Parse(request.body);
    return Once(request, accountId, [&](const RequestKey& key) -> HttpResponse {
        return {200,
                _services.social.Decide(accountId, body.Required("userId"), body.Required("token"),
                                        body.Required("choice"), key)};
    });
}

HttpResponse HttpApi::SlotList(const HttpRequest& request) {
    Authenticate(request);
    return {200, _services.spins.SlotList()};
}

HttpResponse HttpApi::SlotRecord(const HttpRequest& request) {
    Authenticate(request);
    return {200, _services.spins.SlotRecord(PathSlotId(request))};
}

// The path gives the machine and the token gives the player, so the account cannot be named in the
// request.
HttpResponse HttpApi::LastSpin(const HttpRequest& request) {
    const int64_t accountId = Authenticate(request);
    return {200, _services.spins.LastSpin(accountId, PathSlotId(request))};
}

HttpResponse HttpApi::Spin(const HttpRequest& request) {
    const int64_t accountId = Authenticate(request);
    const RequestBody body = RequestBody::Parse(request.body);
    const int slotId = RequestBody::ParseInt(body.Required("slotId"), "slotId");
    const int bet = RequestBody::ParseInt(body.Required("bet"), "bet");
    // The closing true tells Once to skip its own lookup, because Spin finds repeats itself with
    // the key it is given. Taken is still caught, so a spin that loses the race is answered with
    // the stored one.
    return Once(
        request, accountId,
        [&](const RequestKey& key) -> HttpResponse {
            return {200, _services.spins.Spin(accountId, slotId, bet, key)};
        },
        true);
}

}  // namespace slotserver
