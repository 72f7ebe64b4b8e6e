#pragma once

#include <string>

#include "game/net/ISessionUI.h"

class ServerInfo;

// The session's view of the UI: forwards to the UI root of the scene that is
// current at the moment of each call, so one binding serves every scene.
class SessionUIBridge final : public ISessionUI {
public:
    static SessionUIBridge& Shared();
    // Binds the session of `server` to the UI roots; safe to repeat.
    static void Bind(ServerInfo& server);

    void ShowError(const std::string& text, bool isSkip) override;
    void CloseError() override;
    void ShowUpdatePrompt() override;
    void HidePleaseWait() override;

private:
    static ISessionUI* CurrentRoot();
};
