/*
 * Passes the session's messages to whichever UI root ToolBox::UI holds at the time of each call.
 * One shared bridge is bound to the server, so the binding need not change with the scene.
 */
#include "game/ui/SessionUIBridge.h"

#include "engine/log/Log.h"
#include "game/net/ServerInfo.h"
#include "game/ui/ToolBox.h"

SessionUIBridge& SessionUIBridge::Shared() {
    static SessionUIBridge bridge;
    return bridge;
}

void SessionUIBridge::Bind(ServerInfo& server) { server.BindUI(&Shared()); }

ISessionUI* SessionUIBridge::CurrentRoot() {
    // The cast gives null both for a missing root and for one that is not an ISessionUI.
    auto* root = dynamic_cast<ISessionUI*>(ToolBox::UI);
    if (!root) engine::Log::Warning("No UI root in this scene to show the session's message");
    return root;
}

void SessionUIBridge::ShowError(const std::string& text, bool isSkip) {
    if (ISessionUI* root = CurrentRoot()) root->ShowError(text, isSkip);
}

void SessionUIBridge::CloseError() {
    // Bypasses CurrentRoot because without a root there is nothing to close, which deserves no
    // warning.
    if (auto* root = dynamic_cast<ISessionUI*>(ToolBox::UI)) root->CloseError();
}

void SessionUIBridge::ShowUpdatePrompt() {
    if (ISessionUI* root = CurrentRoot()) root->ShowUpdatePrompt();
}

void SessionUIBridge::HidePleaseWait() {
    if (auto* root = dynamic_cast<ISessionUI*>(ToolBox::UI)) root->HidePleaseWait();
}
