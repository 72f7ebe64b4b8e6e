#include "game/slots/themes/africa/SlotsAfrica.h"

#include "engine/routines/Waits.h"
#include "game/foundation/AudioManager.h"
#include "game/net/ServerInfo.h"
#include "game/slots/core/ModeNames.h"
#include "game/slots/core/ReelsChangeAnim.h"
#include "game/slots/core/UIInGame.h"

bool SlotsAfrica::NeedShowFreespin() const {
    return flow.NextIs(ModeNames::FREESPINS) && !flow.CurrentIs(ModeNames::FREESPINS) &&
        flow.currentReels != TypeReel::Freespin;
}

void SlotsAfrica::InitStateReels() {
    Slots::InitStateReels();
    const SpinResult* result = Result();
    if (!result || !result->view) return;
    const auto& view = result->view->view;
    if (view.size() > CENTRE_REEL && view[CENTRE_REEL].size() > CENTRE_ROW &&
        view[CENTRE_REEL][CENTRE_ROW] == FAKE_WILD) {
        UpdateOneIcon(FAKE_WILD, CENTRE_REEL, CENTRE_ROW, SlotType::Standard);
    }
}

engine::Routine SlotsAfrica::InitSpin() {
    Busy busy(*this);
    StartRoutine(BaseInitSpin());
    if (flow.NextIs(ModeNames::FREESPINS)) {
        if (UIInGame* ui = UI()) {
            ui->HideRepsinCount();
            ui->ShowFreespinCount();
        }
        if (ReelsChangeAnim* slide = ReelsChangeAnim::Instance()) slide->ChangeReelsAnimation(false);
    }
    co_await CheckRespinState();
    while (!SlotIsOpen()) co_await engine::NextFrame();
    if (flow.NextIs(ModeNames::BONUS)) GetBonusGame();
    if (UIInGame* ui = UI()) ui->SetSpinInteractable(true);
    Ready = true;
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetSoundOn();
        audio->PlaySound(Sound::WelcomeMassage);
    }
}

engine::Routine SlotsAfrica::SpinReels(SpinMode spinMode) {
    co_await BaseSpinReels(spinMode);
    InstaHideRespins();
    ChangeSpinStateByNextMode();
    if (SpinState* state = CurrentSpinState()) state->Spin(spinMode);
}

engine::Routine SlotsAfrica::FinishSpinCoroutine() {
    Busy busy(*this);
    if (linesController) linesController->ShowCombo();
    co_await CheckFreespinState(1);
    co_await CheckRespinState();
    co_await CheckStandardState();
    if (UIInGame* ui = UI()) ui->SetSpinInteractable(true);
    co_await BaseFinishSpin();
}
