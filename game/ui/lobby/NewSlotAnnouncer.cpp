/*
 * Listens for the player's level-ups while enabled and opens a popup when one of them unlocked a
 * machine. The event carries no data, so the check reads the levels from the player model and the
 * machines from ServerInfo.
 */
#include "game/ui/lobby/NewSlotAnnouncer.h"

#include "game/economy/Player.h"
#include "game/net/ServerInfo.h"
#include "game/ui/ToolBox.h"
#include "game/ui/lobby/NewSlot.h"
#include "game/ui/lobby/SlotUnlock.h"

void NewSlotAnnouncer::OnEnable() {
    Player* player = Player::Instance();
    _player = *player;
    _levelUp = player->Model().LevelUpEvent.Subscribe([] { CheckNewSlotOpen(); });
}

// The player lives for the run, but may go first when the program ends.
void NewSlotAnnouncer::OnDisable() {
    if (_levelUp && _player) _player->Model().LevelUpEvent.Unsubscribe(*_levelUp);
    _levelUp.reset();
}

void NewSlotAnnouncer::CheckNewSlotOpen() {
    const PlayerModel& player = Player::Instance()->Model();
    const std::optional<SlotsType> unlocked =
        SlotUnlock::ToShow(ServerInfo::Instance()->slotsData, player.levelBeforeSpin, player.newLevelsCount);
    if (!unlocked || !ToolBox::UI) return;
    // NewSlot picks its machine up from here in Awake, so this has to be stored before the popup
    // is created.
    SlotUnlock::slotTypeToShow = *unlocked;
    if (NewSlot* popup = ToolBox::UI->ShowPopup<NewSlot>()) popup->Show();
}
