#include "game/net/ServerInfo.h"

#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/foundation/Logger.h"
#include "game/foundation/Tarvotween.h"
#include "game/net/UtcTime.h"

namespace {

// The response handed on only while `owner` exists; the session still runs
// its own response step (tokens, popups, kept requests) either way.
ResponseCallback WhileAlive(engine::Object& owner, ResponseCallback response) {
    // An empty callback stays empty, so the session's own test for a missing callback still holds.
    if (!response) return {};
    return [owner = engine::Ref<engine::Object>(owner),
            response = std::move(response)](const std::optional<std::string>& text) {
        if (owner) response(text);
    };
}

}  // namespace

void ServerInfo::Configure(SessionSettings settings) { _settings = std::move(settings); }

std::filesystem::path ServerInfo::PATH_TO_TOKEN() { return engine::DataFolder::File("tokenHolder.dat"); }

ServerInfo::ServerInfo() : _untilAddress(!_settings.serverUrl.empty()) {
    _transport = std::make_unique<EngineHttpTransport>(engine::Engine::Current().Http());
    if (_transportDoor) _transport = _transportDoor(std::move(_transport));
    _tokenFile = std::make_unique<TokenFile>(PATH_TO_TOKEN());
    _checkableConnection = std::make_unique<CheckableConnection>(*_transport, this, _settings.connectivityCheckUrl);
    ServerSession::Later later = [this](double seconds, std::function<void()> call) {
        Tarvotween::OnDelayEnd(*this, std::move(call), seconds);
    };
    _session = std::make_unique<ServerSession>(ServerSession::Services{*_transport, *_tokenFile, *_checkableConnection,
                                                                       &Logger::WriteRequestData, &UtcTime::Now,
                                                                       std::move(later)},
                                               _settings.serverUrl, _settings.clientCredentials);
    // Configured without an address, the session talks to the embedded server.
    if (_settings.serverUrl.empty()) _session->BindTokensTo(EMBEDDED_TOKENS);
}

void ServerInfo::ReInitToNewServerAddress(const std::string& addressNewServer, bool removeTokens) {
    // The address already in use gives false, and then tokens and scene stay as they are, even
    // with removeTokens set.
    if (_session->ReInitToNewServerAddress(addressNewServer, removeTokens)) {
        engine::Engine::Current().Scenes().LoadSceneAsync("StartScene");
    }
}

void ServerInfo::GET(std::string_view serverAction, engine::Object& owner, ResponseCallback response) {
    // The action is copied into a string because the call may run long after the caller's view has
    // ended. The session adds the base address only when the call runs, so a waiting request gets
    // the one from SetAddress.
    _untilAddress.Run([this, action = std::string(serverAction), response = WhileAlive(owner, std::move(response))] {
        _session->GET(action, response);
    });
}

void ServerInfo::GET(std::string_view serverAction, int id, engine::Object& owner, ResponseCallback response) {
    _untilAddress.Run([this, action = std::string(serverAction), id,
                       response = WhileAlive(owner, std::move(response))] { _session->GET(action, id, response); });
}

void ServerInfo::POST(std::string_view serverAction, const ServerSession::PostData& postData, engine::Object& owner,
                      ResponseCallback response) {
    _untilAddress.Run(
        [this, action = std::string(serverAction), postData, response = WhileAlive(owner, std::move(response))] {
            _session->POST(action, postData, response);
        });
}

void ServerInfo::POST(std::string_view serverAction, int id, const ServerSession::PostData& postData,
                      engine::Object& owner, ResponseCallback response) {
    _untilAddress.Run(
        [this, action = std::string(serverAction), id, postData, response = WhileAlive(owner, std::move(response))] {
            _session->POST(action, id, postData, response);
        });
}

void ServerInfo::InitServer() {
    // Waits in the same queue as the requests, so a start-up asked for before a GET also runs
    // before it.
    _untilAddress.Run([this] { _session->InitServer(); });
}

void ServerInfo::SetAddress(std::string serverUrl, std::string connectivityCheckUrl) {
    // Both addresses are set before Open, which runs the waiting calls at once; they build their
    // URLs from the server address.
    _session->SetServerUrl(std::move(serverUrl));
    _checkableConnection->DEFAULT_DESTINATION_HOST = std::move(connectivityCheckUrl);
    _untilAddress.Open();
}
