/*
 * Passes the session's messages to whatever ToolBox::UI points to at that moment, reached by a
 * dynamic_cast because the pointer is typed as the general UI interface. The bridge is one static
 * object with no state of its own, so binding it again changes nothing here.
 */
#include "game/ui/SessionUiBridge.h"

#include "engine/log/Log.h"
#include "game/net/ServerInfo.h"
#include "game/ui/ToolBox.h"

SessionUiBridge& SessionUiBridge::Shared() {
    static SessionUiBridge bridge;
    return bridge;
}

void SessionUiBridge::Bind(ServerInfo& server) { server.BindUi(&Shared()); }

ISessionUi* SessionUiBridge::CurrentRoot() {
    auto* root = dynamic_cast<ISessionUi*>(ToolBox::UI);
    if (!root) engine::Log::Warning("No UI root in this scene to show the session's message");
    return root;
}

void SessionUiBridge::ShowError(const std::string& text, bool isSkip) {
    if (ISessionUi* root = CurrentRoot()) root->ShowError(text, isSkip);
}

// Closing looks the root up without CurrentRoot, so a scene with no root passes silently instead
// of logging a warning.
void SessionUiBridge::CloseError() {
    if (auto* root = dynamic_cast<ISessionUi*>(ToolBox::UI)) root->CloseError();
}

void SessionUiBridge::ShowUpdatePrompt() {
    if (ISessionUi* root = CurrentRoot()) root->ShowUpdatePrompt();
}

void SessionUiBridge::HidePleaseWait() {
    if (auto* root = dynamic_cast<ISessionUi*>(ToolBox::UI)) root->HidePleaseWait();
}
