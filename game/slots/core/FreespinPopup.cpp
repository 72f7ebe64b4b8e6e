/*
 * Runs the base announcement first, then the popup if the UI exists.
 */
#include "game/slots/core/FreespinPopup.h"

#include "game/slots/core/UIInGame.h"

void FreespinPopup::ShowFreespin() {
    Freespin::ShowFreespin();
    if (UIInGame* ui = UIInGame::Instance()) ui->ShowFreeSpinPopup();
}
