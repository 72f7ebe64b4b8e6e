#include "game/net/ServerInfo.h"

#include "engine/storage/DataFolder.h"
#include "game/foundation/Logger.h"
#include "game/net/UtcTime.h"

void ServerInfo::Configure(SessionSettings settings) { _settings = std::move(settings); }

std::filesystem::path ServerInfo::PATH_TO_TOKEN() { return engine::DataFolder::File("tokenHolder.dat"); }

ServerInfo::ServerInfo() {
    _transport = std::make_unique<EngineHttpTransport>(engine::Engine::Current().Http());
    _tokenFile = std::make_unique<TokenFile>(PATH_TO_TOKEN());
    _checkableConnection = std::make_unique<CheckableConnection>(*_transport, this, _settings.connectivityCheckUrl);
    _session = std::make_unique<ServerSession>(
        ServerSession::Services{*_transport, *_tokenFile, *_checkableConnection, &Logger::WriteRequestData,
                                &UtcTime::Now},
        _settings.serverUrl, _settings.clientCredentials);
}

void ServerInfo::ReInitToNewServerAddress(const std::string& addressNewServer, bool removeTokens) {
    if (_session->ReInitToNewServerAddress(addressNewServer, removeTokens)) {
        engine::Engine::Current().Scenes().LoadSceneAsync("StartScene");
    }
}
