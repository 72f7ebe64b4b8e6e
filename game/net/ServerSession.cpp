#include "game/net/ServerSession.h"

#include <chrono>
#include <cstdio>

#include "engine/json/JsonDocument.h"
#include "engine/json/JsonObjectView.h"
#include "engine/log/Log.h"
#include "game/foundation/GameEvents.h"
#include "game/net/AuthenticationSchemes.h"
#include "game/net/HTTPCode.h"
#include "game/net/ServerAction.h"

using engine::Log;

ServerSession::ServerSession(Services services, std::string serverUrl, std::string clientCredentials)
    : _services(std::move(services)),
      _serverUrl(std::move(serverUrl)),
      _tokenBasicAutorization(std::move(clientCredentials)),
      _lifeline(std::make_shared<ServerSession*>(this)) {}

ServerSession::~ServerSession() {
    if (_reconnectSubscription) _services.connection.OnFindConnection.Unsubscribe(*_reconnectSubscription);
}

void ServerSession::GET(std::string_view serverAction, ResponseCallback response) {
    Send(WebRequestData::Get(_serverUrl + std::string(serverAction), std::move(response)));
}

void ServerSession::GET(std::string_view serverAction, int id, ResponseCallback response) {
    GET(std::string(serverAction) + "/" + std::to_string(id), std::move(response));
}

void ServerSession::POST(std::string_view serverAction, const PostData& postData, ResponseCallback response) {
    WebRequestData data = WebRequestData::Post(_serverUrl + std::string(serverAction), postData, std::move(response));
    data.idempotencyKey = NewIdempotencyKey();
    Send(std::move(data));
}

std::string ServerSession::NewIdempotencyKey() {
    char key[33];
    std::snprintf(key, sizeof key, "%016llx%016llx", static_cast<unsigned long long>(_keyRandom()),
                  static_cast<unsigned long long>(_keyRandom()));
    return key;
}

void ServerSession::POST(std::string_view serverAction, int id, const PostData& postData, ResponseCallback response) {
    POST(std::string(serverAction) + "/" + std::to_string(id), postData, std::move(response));
}

void ServerSession::InitServer() {
    // A new start-up may try the client credentials again.
    _credentialsRefused = false;
    std::optional<TokenHolder> stored = _services.tokens.Load();
    if (!stored) {
        RequestNewTokens();
        return;
    }
    if (stored->AddressServer != TokenAddress()) {
        Log::Debug("Token file belongs to " + stored->AddressServer + "; it is replaced");
        _services.tokens.Delete();
        _tokenHolder.reset();
        RequestNewTokens();
        return;
    }
    AdoptStoredTokens(std::move(*stored));
}

void ServerSession::AdoptStoredTokens(TokenHolder holder) {
    _tokenHolder = std::move(holder);
    if (!_tokenHolder->workToken.IsValid(_services.utcNow())) {
        Refresh();
        return;
    }
    _isInit = true;
}

bool ServerSession::ReInitToNewServerAddress(const std::string& addressNewServer, bool removeTokens) {
    if (addressNewServer == _serverUrl) return false;
    _serverUrl = addressNewServer;
    _tokenAddress.clear();
    Log::Warning("Server address has changed!!! Try reinit server");
    if (removeTokens) _services.tokens.Delete();
    EndRequestsOfOldServer();
    _isInit = false;
    return true;
}

// Nothing of the old server reaches the new one: its answers still on their
// way find their session gone, the request kept for a refresh or the
// network's return is dropped, and its tokens are never sent to the new one.
void ServerSession::EndRequestsOfOldServer() {
    _lifeline = std::make_shared<ServerSession*>(this);
    _prevRequestData.reset();
    _tokenHolder.reset();
    _tryRefreshToken = false;
    _renewTokensOnReconnect = false;
    _replacingAccount = false;
    _transientResends = 0;
    _transientBackoff.Reset();
}

void ServerSession::RequestNewTokens() {
    if (_credentialsRefused) {
        Log::Warning("The client credentials were refused; no new tokens are asked for until the next start-up");
        return;
    }
    auto data = WebRequestData::TokenPost(_serverUrl + ServerAction::GET_TOKEN,
                                          std::string(AuthenticationSchemes::BASIC) + " " + _tokenBasicAutorization,
                                          [this](const std::optional<std::string>& text) { OnTokens(text); });
    data.isCredentialRequest = true;
    Send(std::move(data));
    _newUserFirstGame = true;
}

void ServerSession::Refresh() {
    if (!_tokenHolder) {
        ShowError(UNKNOWN_ERROR, false);
        return;
    }
    if (!_tokenHolder->refreshToken.IsValid(_services.utcNow())) {
        _replacingAccount = true;
        RequestNewTokens();
        return;
    }
    // Marked only while the refresh is really on its way: one dropped offline
    // would otherwise hold every later 401 back for good.
    _tryRefreshToken = Send(WebRequestData::TokenPost(
        _serverUrl + ServerAction::REFRESH_TOKEN,
        std::string(AuthenticationSchemes::BEARER) + " " + _tokenHolder->refreshToken.TokenToString(),
        [this](const std::optional<std::string>& text) { OnTokens(text); }));
}

void ServerSession::OnTokens(const std::optional<std::string>& text) {
    if (!text) return;  // the failure has been shown
    std::optional<TokenHolder> holder = TokenHolder::StringToTokenHolder(*text);
    if (!holder) {
        OnUnreadableTokens();
        return;
    }
    holder->AddressServer = TokenAddress();
    _tokenHolder = std::move(holder);
    _tryRefreshToken = false;
    _services.tokens.Save(*_tokenHolder);
    if (_replacingAccount) {
        _replacingAccount = false;
        Log::Warning("The token pair could not be renewed: the game goes on with a new account");
        ShowError(NEW_ACCOUNT, true);
    }
    SendWaitingRequest();
    // The pair was issued just now for this address, so it is taken as it
    // is: reading the file back could fail, and a clock ahead of the
    // server's must not start a run of refreshes.
    _isInit = true;
}

void ServerSession::OnUnreadableTokens() {
    // Silence here would leave the start-up waiting for good, and a refresh
    // still marked as on its way would hold every later 401 back.
    _tryRefreshToken = false;
    ShowError(SERVER_UNAVAILABLE, false);
    if (!_isInit) OnFailInit.Invoke();
}

bool ServerSession::Send(WebRequestData data) {
    if (!_isHasConnect) {
        Log::Debug("Connection lost");
        CheckConnectionNow();
        if (data.IsTokenRequest())
            _renewTokensOnReconnect = true;
        else if (data.callback)
            data.callback(std::nullopt);  // the caller goes back to where it was
        return false;
    }
    SetHeaders(data);
    engine::HttpRequest request = data.request;
    std::weak_ptr<ServerSession*> session = _lifeline;
    _services.transport.Send(std::move(request),
                             [session, data = std::move(data)](const engine::HttpResponse& response) {
                                 const std::shared_ptr<ServerSession*> alive = session.lock();
                                 if (!alive) return;
                                 ServerSession& self = **alive;
                                 if (self._ui) self._ui->HidePleaseWait();
                                 self.OnResponse(data, response);
                             });
    return true;
}

void ServerSession::SetHeaders(WebRequestData& data) const {
    data.request.timeout = std::chrono::seconds(TIMEOUT_RESPONSE);
    std::string authorization;
    if (data.authorization)
        authorization = *data.authorization;
    else
        authorization = std::string(AuthenticationSchemes::BEARER) + " " +
            (_tokenHolder ? _tokenHolder->workToken.TokenToString() : std::string());
    data.request.headers = {{"Authorization", std::move(authorization)},
                            {"Accept", "application/json"},
                            {"Content-Type", "application/json"},
                            {"Api-Version", "2"}};
    if (data.idempotencyKey) data.request.headers.emplace_back("Idempotency-Key", *data.idempotencyKey);
}

void ServerSession::OnResponse(const WebRequestData& data, const engine::HttpResponse& response) {
    // Token answers are the tokens themselves: never written to the log.
    if (_services.requestLog) {
        _services.requestLog(data.request.url, data.loggedPostData.value_or(""),
                             data.IsTokenRequest() ? std::string() : WebRequestData::LoggedAnswer(response.body),
                             response.error);
    }
    _lastCurrentTimeResponse = response.Header("X-response-time");
    _lastResponse = response.status;
    // Whatever the refresh's answer, it is no longer on its way.
    if (data.IsTokenRequest() && !data.isCredentialRequest) _tryRefreshToken = false;

    const bool succeeded = !response.HasTransportError() && response.status > 0 && response.status < 400;
    _lastErrorText = succeeded ? std::string() : ErrorTextOf(response);
    if (succeeded) {
        _transientResends = 0;
        _transientBackoff.Reset();
    }
    if (succeeded || response.status == HTTPCode::HTTP_428) {
        if (data.callback) data.callback(response.body);
        return;
    }
    if (response.status == HTTPCode::HTTP_401) {
        OnUnauthorized(data);
        return;
    }
    if (response.status == HTTPCode::HTTP_303 || response.status == HTTPCode::HTTP_426) {
        OnOldVersion();
        return;
    }
    OnFailure(data, response);
}

std::string ServerSession::ErrorTextOf(const engine::HttpResponse& response) {
    if (response.HasTransportError()) return {};
    const engine::JsonDocument document = engine::JsonDocument::Parse(response.body);
    if (!document.Ok()) return {};
    const std::optional<engine::JsonObjectView> body = document.Root().AsObject();
    std::string text;
    if (!body || !body->Get("error", text)) return {};
    if (text.size() <= MAX_ERROR_TEXT) return text;
    // Cut before a character, not through one.
    std::size_t end = MAX_ERROR_TEXT;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

void ServerSession::OnUnauthorized(const WebRequestData& data) {
    if (data.isCredentialRequest) {
        // Asking again with the same credentials would be refused again, endlessly.
        _credentialsRefused = true;
        _tryRefreshToken = false;
        ShowError(SERVER_UNAVAILABLE, false);
        if (!_isInit) OnFailInit.Invoke();
        return;
    }
    // A refused refresh: only the client credentials are left.
    if (data.IsTokenRequest()) {
        _replacingAccount = true;
        RequestNewTokens();
        return;
    }
    Keep(data);
    // A request sent with the old work token while a refresh is on its way
    // waits for that refresh; a second refresh or a fetch would replace the
    // pair under it (and a fetch makes a new account).
    if (_tryRefreshToken) return;
    Refresh();
}

void ServerSession::OnOldVersion() {
    GameEvents::TriggerValidationApp();
    if (_ui) _ui->ShowUpdatePrompt();
    Log::Error("App version is old!");
}

void ServerSession::OnFailure(const WebRequestData& data, const engine::HttpResponse& response) {
    if (response.status == HTTPCode::HTTP_503 && ResendLater(data)) return;
    const bool badRequest = response.status == HTTPCode::HTTP_400;
    const std::string text = badRequest
        ? (_localize ? _localize(TEMP_UNAVAILABLE_KEY) : std::string(TEMP_UNAVAILABLE_KEY))
        : SERVER_UNAVAILABLE;
    // A failed token request is not kept over the request that waits for its
    // tokens: the network's return asks for tokens again instead.
    if (data.IsTokenRequest())
        _renewTokensOnReconnect = true;
    else if (_isInit)
        Keep(data);
    if (!_isInit) OnFailInit.Invoke();

    std::weak_ptr<ServerSession*> session = _lifeline;
    const Failure failure{response.status, _lastErrorText};
    _services.connection.CheckOnceConnect(
        [session, text, badRequest, failed = data.Clone(), failure](bool hasConnection) {
            const std::shared_ptr<ServerSession*> alive = session.lock();
            if (!alive) return;
            ServerSession& self = **alive;
            if (hasConnection) {
                self._isHasConnect = true;
                // The server is there and did not take the request: it is not
                // sent again behind the player's back, and the caller, told
                // below, leaves the player a way on.
                self.Forget(failed);
                self.ShowError(text, badRequest || self._isInit);
            } else {
                self._isHasConnect = false;
                self.ShowError(NO_INTERNET, self._isInit);
                if (!self._reconnectSubscription) {
                    self._reconnectSubscription =
                        self._services.connection.OnFindConnection.Subscribe([&self] { self.OnFindConnection(); });
                }
                self._services.connection.CheckingConnection(self._services.connection.DEFAULT_DESTINATION_HOST);
            }
            // Other answers may have come meanwhile: the caller is told of its own.
            self._lastResponse = failure.status;
            self._lastErrorText = failure.errorText;
            if (failed.callback) failed.callback(std::nullopt);
        });
}

bool ServerSession::ResendLater(const WebRequestData& data) {
    if (!_services.later || !_isInit || data.IsTokenRequest() || _transientResends >= MAX_TRANSIENT_RESENDS) {
        return false;
    }
    ++_transientResends;
    const double pause = _transientBackoff.Next();
    Log::Warning(data.request.url + " answered 503; sent again in " + std::to_string(pause) + " s");
    std::weak_ptr<ServerSession*> session = _lifeline;
    _services.later(pause, [session, waiting = data.Clone()]() mutable {
        const std::shared_ptr<ServerSession*> alive = session.lock();
        if (alive) (**alive).Send(std::move(waiting));
    });
    return true;
}

void ServerSession::Forget(const WebRequestData& data) {
    if (_prevRequestData && _prevRequestData->IsSameRequest(data)) _prevRequestData.reset();
}

void ServerSession::Keep(const WebRequestData& data) {
    if (_prevRequestData) Log::Debug("A waiting request is replaced: " + _prevRequestData->request.url);
    _prevRequestData = data.Clone();
}

void ServerSession::SendWaitingRequest() {
    if (!_prevRequestData) return;
    WebRequestData waiting = std::move(*_prevRequestData);
    _prevRequestData.reset();
    Send(std::move(waiting));
}

void ServerSession::OnFindConnection() {
    _services.connection.OnFindConnection.Unsubscribe(*_reconnectSubscription);
    _reconnectSubscription.reset();
    _isHasConnect = true;
    if (_renewTokensOnReconnect) {
        // The waiting request goes once the new tokens are in.
        _renewTokensOnReconnect = false;
        RenewTokens();
    } else {
        SendWaitingRequest();
    }
    if (_ui) _ui->CloseError();
}

void ServerSession::RenewTokens() {
    if (_isInit)
        Refresh();
    else
        InitServer();
}

void ServerSession::ShowError(const std::string& text, bool isSkip) {
    if (_ui) _ui->CloseError();
    Log::Error(_serverUrl + " " + text);
    Log::Error("Error : no connection!");
    if (_ui) _ui->ShowError(text, isSkip);
}
