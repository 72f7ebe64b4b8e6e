/*
 * Keeps one lobby button in step with the slot list and the player's level. Start finds the button
 * and waits for the list; from then on the wait, record changes and social events all lead to
 * CheckLock. That recomputes the whole state and leaves at most one press subscription, which
 * OpenScene consumes.
 */
#include "game/ui/lobby/SlotsButton.h"

#include <string>

#include "engine/routines/Waits.h"
#include "game/economy/Player.h"
#include "game/foundation/GameEvents.h"
#include "game/net/ServerInfo.h"
#include "game/services/GARequests.h"
#include "game/startup/SceneController.h"
#include "game/ui/lobby/SlotLock.h"

void SlotsButton::Start() {
    _button = Owner().GetComponent<engine::Button>();
    StartRoutine(CheckWhenSlotListReady());
}

// A new player record may bring a new level; a social login may bring
// another account's, with the slot list reloaded for it.
void SlotsButton::OnEnable() {
    _recordChanged = GameEvents::OnUpdateUI.Subscribe([this] {
        // A record can arrive before the slot list; checking then would mark each machine
        // unavailable.
        const ServerInfo* server = ServerInfo::Instance();
        if (server && server->SlotsDataReady) CheckLock();
    });
    _social.Subscribe([this] { CheckLock(); }, {});
}

void SlotsButton::OnDisable() {
    if (_recordChanged) GameEvents::OnUpdateUI.Unsubscribe(*_recordChanged);
    _recordChanged.reset();
    _social.Unsubscribe();
}

engine::Routine SlotsButton::CheckWhenSlotListReady() {
    co_await engine::WaitUntil([] {
        const ServerInfo* server = ServerInfo::Instance();
        return server && server->SlotsDataReady;
    });
    CheckLock();
}

void SlotsButton::CheckLock() {
    // Events may come before Start has found the button; the check made by Start's routine covers
    // them.
    if (!_button) return;
    // The old press goes first, so repeated checks never stack handlers and a machine that stops
    // being active stops opening.
    if (_open) _button->onClick.Unsubscribe(*_open);
    _open.reset();
    const ServerInfo* server = ServerInfo::Instance();
    Player* player = Player::Instance();
    // Without a player the level counts as 0.
    const SlotLock lock =
        SlotLock::Of(server ? server->slotsData : std::nullopt, type, player ? player->Model().Level() : 0);
    if (_lockPanel) _lockPanel->SetActive(lock.locked);
    if (_locker) _locker->SetActive(lock.locked);
    if (_reqLevel) _reqLevel->text = lock.requiredText;
    ShowOverlay(lock.unavailable);
    if (lock.opens) _open = _button->onClick.Subscribe([this] { OpenScene(); });
}

void SlotsButton::ShowOverlay(bool shown) {
    if (Owner().ChildCount() > 0) Owner().Child(0).SetActive(shown);
}

void SlotsButton::OpenScene() {
    // Dropping the subscription keeps a second press from loading the scene again, until a later
    // CheckLock restores it.
    if (_open && _button) _button->onClick.Unsubscribe(*_open);
    _open.reset();
    const std::string name(SlotsTypes::Name(type));
    if (SceneController* controller = SceneController::Instance()) controller->LoadScene(name);
    GARequests::LobbyPress("OpenSlot_" + name);
}
