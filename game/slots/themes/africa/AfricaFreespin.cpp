/*
 * Runs the base class's step first, then queues the popup if the UI exists.
 */
#include "game/slots/themes/africa/AfricaFreespin.h"

#include "game/slots/core/UIInGame.h"

void AfricaFreespin::ShowFreespin() {
    Freespin::ShowFreespin();
    if (UIInGame* ui = UIInGame::Instance()) ui->ShowFreeSpinPopup();
}
