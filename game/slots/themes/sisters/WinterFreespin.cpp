/*
 * Runs the wheel from its appearance to the start of the free spins. ShowFreespin resets the arrow
 * and fills the labels, and a press leads through SpinArrow and TurnArrow to StartFreeSpins. The
 * optional _spin holds the turn and also marks it as under way, so it has to stay set until
 * TurnArrow's loop is done.
 */
#include "game/slots/themes/sisters/WinterFreespin.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/SlotEvents.h"
#include "game/slots/core/UIInGame.h"

void WinterFreespin::Start() {
    engine::Ref<WinterFreespin> self(*this);
    if (spinButton) {
        spinButton->onClick.Subscribe([self] {
            if (self) self->SpinArrow();
        });
    }
}

void WinterFreespin::WriteSectors() {
    const ServerInfo* info = ServerInfo::Instance();
    if (!info || !info->slotData) return;
    const auto row = info->slotData->pays.find(FREE_SPIN_ICON);
    if (row == info->slotData->pays.end()) {
        engine::Log::Error("WinterFreespin: the machine has no pay row for 55; the wheel's sectors stay empty");
        return;
    }
    // Stops at the shorter of the two lists, so surplus labels keep their text and surplus pays
    // are not shown.
    for (std::size_t i = 0; i < indexes.size() && i < row->second.size(); ++i) {
        if (indexes[i]) indexes[i]->text = std::to_string(row->second[i]);
    }
}

void WinterFreespin::ShowFreespin() {
    Freespin::ShowFreespin();
    // Sector angles are measured from the arrow's start, so a turn left from the last wheel has to
    // be undone.
    if (arrow) arrow->transform.localRotation = 0;
    const ServerInfo* info = ServerInfo::Instance();
    const SpinResult* result = info && info->spinData ? &*info->spinData : nullptr;
    const bool freeSpinsNext = result && result->nextModes && result->nextModes->fsCnt > 0;
    if (!freeSpinsNext) {
        engine::Log::Error("WinterFreespin: no free spins follow; the wheel is not shown");
        return;
    }
    // The machine's record may have come after the scene started.
    WriteSectors();
    if (wheel) wheel->SetActive(true);
}

void WinterFreespin::SpinArrow() {
    // A second press during a turn would replace _spin under the running routine and start another
    // one.
    if (_spin) return;
    const ServerInfo* info = ServerInfo::Instance();
    // Without spin data the index is -1, which WheelSpin logs and answers with the fast turn
    // alone, so the free spins still start.
    indexToStop = info && info->spinData ? info->spinData->sisterBonusFs : -1;
    // The number of label slots sets the sector size, even where a slot is empty: 10 entries make
    // steps of 36 degrees.
    _spin.emplace(indexToStop, static_cast<int>(indexes.size()));
    if (spinButton) spinButton->interactable = false;
    StartRoutine(TurnArrow());
}

engine::Routine WinterFreespin::TurnArrow() {
    // The arrow turns on unscaled time: the wheel spins while windows pause the game.
    for (float t = 0; !_spin->Stopped(t);) {
        co_await engine::NextFrame();
        t += engine::Time::UnscaledDeltaTime();
        if (arrow) arrow->transform.localRotation = _spin->TurnAt(t);
    }
    co_await engine::WaitForSecondsRealtime(WheelSpin::REST_SECONDS);
    StartFreeSpins();
}

void WinterFreespin::StartFreeSpins() {
    // Reset before the listeners are told, so they find Spinning() false.
    _spin.reset();
    if (spinButton) spinButton->interactable = true;
    if (SlotEvents* events = SlotEvents::Instance()) events->OnFreespinShow.Invoke();
    if (UIInGame* ui = UIInGame::Instance()) ui->ShowFreespinCount();
    if (wheel) wheel->SetActive(false);
    if (OnClose) OnClose();
}
