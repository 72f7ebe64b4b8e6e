/*
 * Runs the base announcement first, then opens the popup if the UI exists.
 */
#include "game/slots/themes/vikings/VikingsFreespin.h"

#include "game/slots/core/UIInGame.h"

void VikingsFreespin::ShowFreespin() {
    Freespin::ShowFreespin();
    if (UIInGame* ui = UIInGame::Instance()) ui->ShowFreeSpinPopup();
}
