/*
 * Decides when the free spins need announcing and puts the fake wild back on the centre position
 * when the reels are set up from a stored result.
 */
#include "game/slots/themes/africa/SlotsAfrica.h"

#include "game/net/ServerInfo.h"
#include "game/slots/core/ModeNames.h"

bool SlotsAfrica::NeedShowFreespin() const {
    return flow.NextIs(ModeNames::FREESPINS) && !flow.CurrentIs(ModeNames::FREESPINS) &&
        flow.currentReels != TypeReel::Freespin;
}

void SlotsAfrica::InitStateReels() {
    Slots::InitStateReels();
    const SpinResult* result = Result();
    if (!result || !result->view) return;
    const auto& view = result->view->view;
    // The size checks come first, so a short view is never indexed.
    if (view.size() > CENTRE_REEL && view[CENTRE_REEL].size() > CENTRE_ROW &&
        view[CENTRE_REEL][CENTRE_ROW] == FAKE_WILD) {
        UpdateOneIcon(FAKE_WILD, CENTRE_REEL, CENTRE_ROW, SlotType::Standard);
    }
}
