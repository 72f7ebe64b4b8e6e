#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/json/JsonWriter.h"
#include "engine/net/HttpResponse.h"
#include "game/net/Backoff.h"
#include "game/net/CheckableConnection.h"
#include "game/net/IHttpTransport.h"
#include "game/net/ISessionUI.h"
#include "game/net/ITokenStore.h"
#include "game/net/TokenHolder.h"
#include "game/net/WebRequestData.h"

// The client's session with the game server: the token pair and its file,
// the headers, and the one request pipeline whose response step turns every
// failure into a token refresh, the update prompt, the error popup or a
// watch for the network's return. Plain code: the game's ServerInfo owns one
// over the engine's HTTP client; tests build one over a fake transport.
class ServerSession {
public:
    using PostData = engine::JsonWriter::TextMembers;
    using RequestLog = std::function<void(std::string_view url, std::string_view postData,
                                          std::string_view responseData, std::string_view error)>;
    using Localize = std::function<std::string(std::string_view key)>;
    using UtcClock = std::function<std::int64_t()>;
    // Runs `call` once, `seconds` of real time from now.
    using Later = std::function<void(double seconds, std::function<void()> call)>;

    // How long one exchange may take before it counts as failed: an answer
    // lost on the way gets its message this soon.
    static constexpr int TIMEOUT_RESPONSE = 30;
    // How many times a request answered 503 (the server's "try again soon")
    // is sent again, after ever longer pauses, before it counts as failed.
    static constexpr int MAX_TRANSIENT_RESENDS = 6;
    static constexpr const char* SERVER_UNAVAILABLE = "Server is not available, please log in later";
    static constexpr const char* NO_INTERNET = "Error, please check your internet connection";
    static constexpr const char* UNKNOWN_ERROR = "Unknown error, please try later";
    static constexpr const char* TEMP_UNAVAILABLE_KEY = "POPUP_TEMP_UNAVAILABLE";
    static constexpr const char* NEW_ACCOUNT =
        "Your sign-in could not be renewed, so the game has started a new account";
    static constexpr std::size_t MAX_ERROR_TEXT = 200;

    struct Services {
        IHttpTransport& transport;
        ITokenStore& tokens;
        CheckableConnection& connection;
        RequestLog requestLog;  // one entry per completed exchange
        UtcClock utcNow;  // seconds since the epoch, for token validity
        Later later = {};  // without it a 503 fails at once like any other status
    };

    ServerSession(Services services, std::string serverUrl, std::string clientCredentials);
    ~ServerSession();
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;

    void BindUI(ISessionUI* ui) { _ui = ui; }
    void UnbindUI(ISessionUI* ui) {
        if (_ui == ui) _ui = nullptr;
    }
    void SetLocalize(Localize localize) { _localize = std::move(localize); }

    void GET(std::string_view serverAction, ResponseCallback response);
    void GET(std::string_view serverAction, int id, ResponseCallback response);
    // The members go as one JSON object of strings, indented, with an
    // Idempotency-Key of their own that every re-send keeps: one call is one
    // action of the player, which the server applies once.
    void POST(std::string_view serverAction, const PostData& postData, ResponseCallback response);
    void POST(std::string_view serverAction, int id, const PostData& postData, ResponseCallback response);

    // The base address when it was not known at construction; before any request.
    void SetServerUrl(std::string serverUrl) { _serverUrl = std::move(serverUrl); }
    // The name the token pair is kept under instead of the base address: the
    // embedded server may get another port on each run, while its database,
    // and so the player's account, stays in the data folder. A switch to
    // another server (ReInitToNewServerAddress) goes back to the address.
    void BindTokensTo(std::string name) { _tokenAddress = std::move(name); }
    const std::string& TokenAddress() const { return _tokenAddress.empty() ? _serverUrl : _tokenAddress; }

    // Reuses or refreshes the kept token pair for this address, or asks for a
    // new one with the client credentials.
    void InitServer();
    // False when `addressNewServer` is the address in use; otherwise the
    // session is back to uninitialised, every request of the old address is
    // ended (its answers are dropped), and the caller runs the start-up again.
    bool ReInitToNewServerAddress(const std::string& addressNewServer, bool removeTokens);

    // Raised when a request fails (other than 401, 303, 426) before the
    // session is initialised, when the client credentials are refused and
    // when a token answer cannot be read.
    engine::Event<> OnFailInit;

    const std::string& ServerUrl() const { return _serverUrl; }
    bool IsInit() const { return _isInit; }
    bool IsHasConnect() const { return _isHasConnect; }
    bool NewUserFirstGame() const { return _newUserFirstGame; }
    void ClearNewUserFirstGame() { _newUserFirstGame = false; }
    long LastResponse() const { return _lastResponse; }
    // The server's "error" member of the last answer that failed (cut to
    // MAX_ERROR_TEXT bytes); empty after an answer that succeeded or said no
    // reason. While a failed request's callback runs, this and LastResponse()
    // are that request's.
    const std::string& LastErrorText() const { return _lastErrorText; }
    const std::optional<std::string>& LastCurrentTimeResponse() const { return _lastCurrentTimeResponse; }
    const std::optional<TokenHolder>& Tokens() const { return _tokenHolder; }
    bool HasWaitingRequest() const { return _prevRequestData.has_value(); }
    // A request is kept for the network's return: its answer comes later.
    bool WaitsForNetwork() const { return !_isHasConnect && HasWaitingRequest(); }
    // The kept request is not sent when the network returns: the player left
    // what it was for.
    void ForgetWaitingRequest() { _prevRequestData.reset(); }
    // The player acts while the network is gone: look for it at once.
    void CheckConnectionNow() { _services.connection.CheckNow(); }
    // True once the client credentials were refused, until InitServer runs again.
    bool CredentialsRefused() const { return _credentialsRefused; }

private:
    void RequestNewTokens();
    void Refresh();
    void OnTokens(const std::optional<std::string>& text);
    void OnUnreadableTokens();
    void AdoptStoredTokens(TokenHolder holder);
    void EndRequestsOfOldServer();

    // False when the request was dropped for want of a network.
    bool Send(WebRequestData data);
    // False when the request is not sent again (the budget of re-sends is spent).
    bool ResendLater(const WebRequestData& data);
    // The kept request, if it is `data`, is not sent again.
    void Forget(const WebRequestData& data);
    std::string NewIdempotencyKey();
    void SetHeaders(WebRequestData& data) const;
    void OnResponse(const WebRequestData& data, const engine::HttpResponse& response);
    void OnUnauthorized(const WebRequestData& data);
    void OnOldVersion();
    void OnFailure(const WebRequestData& data, const engine::HttpResponse& response);
    void Keep(const WebRequestData& data);
    void SendWaitingRequest();
    void OnFindConnection();
    void RenewTokens();
    void ShowError(const std::string& text, bool isSkip);
    static std::string ErrorTextOf(const engine::HttpResponse& response);

    Services _services;
    std::string _serverUrl;
    std::string _tokenAddress;
    std::string _tokenBasicAutorization;
    ISessionUI* _ui = nullptr;
    Localize _localize;

    std::optional<TokenHolder> _tokenHolder;
    std::optional<WebRequestData> _prevRequestData;
    bool _tryRefreshToken = false;
    // A token request failed or was dropped: the network's return asks again.
    bool _renewTokensOnReconnect = false;
    bool _isHasConnect = true;
    bool _isInit = false;
    bool _newUserFirstGame = false;
    bool _credentialsRefused = false;
    // The pair in use can no longer be renewed: fresh tokens start a new account.
    bool _replacingAccount = false;
    int _transientResends = 0;
    Backoff _transientBackoff;
    std::mt19937_64 _keyRandom{std::random_device{}()};
    long _lastResponse = 0;
    std::string _lastErrorText;
    struct Failure {
        long status = 0;
        std::string errorText;
    };
    std::optional<std::string> _lastCurrentTimeResponse;
    std::optional<engine::Event<>::Id> _reconnectSubscription;

    // Answers that arrive after the session is gone find it expired.
    std::shared_ptr<ServerSession*> _lifeline;
};
