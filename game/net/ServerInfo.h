#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/MonoSinglton.h"
#include "game/net/CheckableConnection.h"
#include "game/net/EngineHttpTransport.h"
#include "game/net/PendingCalls.h"
#include "game/net/ServerSession.h"
#include "game/net/TokenFile.h"
#include "game/net/records/SlotDto.h"
#include "game/net/records/SlotsData.h"
#include "game/net/records/SpinResult.h"

// What the session needs from the build's settings.
struct SessionSettings {
    std::string serverUrl;  // base address, "/slots-app/api" included; empty until SetAddress
    std::string clientCredentials;  // the Basic value
    std::string connectivityCheckUrl;  // a page that answers whenever the network is there
};

// The game's one link to the server, created on first use and kept for the
// run. It holds the session (all of whose logic is ServerSession) over the
// engine's HTTP client and the token file, and the records other code
// stores here: the slot list, the machine being played, the latest spin.
//
//   ServerInfo::Configure(settings);   // once, before the first Instance()
//   ServerInfo::Instance()->GET(ServerAction::PLAYER_DATA, *this, [](const std::optional<std::string>& text) {...});
//
// Every request names its owner: the object whose code the answer runs. An
// answer that arrives after its owner was destroyed (a scene change between
// request and answer) is not delivered; work that must happen whatever scene
// is current names an owner that lives for the run (Player, ServerInfo).
class ServerInfo : public MonoSinglton<ServerInfo> {
public:
    static constexpr int TIMEOUT_RESPONSE = ServerSession::TIMEOUT_RESPONSE;
    // What the embedded server's token pair is kept under, whatever its port.
    static constexpr const char* EMBEDDED_TOKENS = "embedded";

    // Built whole at once, so no call can find the session missing.
    ServerInfo();

    static void Configure(SessionSettings settings);
    // What the session's transport goes through: given the engine's HTTP
    // transport, the one to use instead (a session record's recorder or
    // player). Set before the first Instance(); none: the network as it is.
    using TransportDoor = std::function<std::unique_ptr<IHttpTransport>(std::unique_ptr<IHttpTransport> network)>;
    static void SetTransportDoor(TransportDoor door) { _transportDoor = std::move(door); }
    // The token file in the data folder.
    static std::filesystem::path PATH_TO_TOKEN();

    ServerSession& Session() { return *_session; }

    // Until the server's address is known (SetAddress), these wait and then go in order.
    void GET(std::string_view serverAction, engine::Object& owner, ResponseCallback response);
    void GET(std::string_view serverAction, int id, engine::Object& owner, ResponseCallback response);
    void POST(std::string_view serverAction, const ServerSession::PostData& postData, engine::Object& owner,
              ResponseCallback response);
    void POST(std::string_view serverAction, int id, const ServerSession::PostData& postData, engine::Object& owner,
              ResponseCallback response);
    void InitServer();
    // The address of a server that was still starting when the session was
    // configured without one (the embedded server starts on its own thread).
    void SetAddress(std::string serverUrl, std::string connectivityCheckUrl);
    // True while a call waits for SetAddress.
    bool WaitsForAddress() const { return _untilAddress.HasWaiting(); }
    // Switches the base address and runs the start-up again from "StartScene".
    void ReInitToNewServerAddress(const std::string& addressNewServer, bool removeTokens);

    // The scene's UI root binds the popups while it is enabled and unbinds
    // when it is disabled; unbinding a UI that is not the bound one (an old
    // scene's, after the new one bound) changes nothing. The localisation
    // binds its lookup.
    void BindUI(ISessionUI* ui) { _session->BindUI(ui); }
    void UnbindUI(ISessionUI* ui) { _session->UnbindUI(ui); }
    void SetLocalize(ServerSession::Localize localize) { _session->SetLocalize(std::move(localize)); }

    const std::string& ServerUrl() const { return _session->ServerUrl(); }
    // What the token pair in use is kept under (EMBEDDED_TOKENS or ServerUrl).
    const std::string& TokenAddress() const { return _session->TokenAddress(); }
    bool IsInit() const { return _session->IsInit(); }
    long LastResponse() const { return _session->LastResponse(); }
    const std::string& LastErrorText() const { return _session->LastErrorText(); }
    const std::optional<std::string>& LastCurrentTimeResponse() const { return _session->LastCurrentTimeResponse(); }
    bool NewUserFirstGame() const { return _session->NewUserFirstGame(); }
    // True when the latest spin was refused for a short balance.
    bool NoMoney() const { return spinData && spinData->type == SpinResult::SHORT_MONEY; }

    std::optional<SlotsData> slotsData;
    std::optional<SlotDto> slotData;
    std::optional<SpinResult> spinData;
    bool SlotsDataReady = false;

private:
    static inline SessionSettings _settings;
    static inline TransportDoor _transportDoor;

    std::unique_ptr<IHttpTransport> _transport;
    std::unique_ptr<TokenFile> _tokenFile;
    std::unique_ptr<CheckableConnection> _checkableConnection;
    std::unique_ptr<ServerSession> _session;
    PendingCalls _untilAddress;
};
