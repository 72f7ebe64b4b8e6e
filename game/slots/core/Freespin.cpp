/*
 * Calls OnShow even when no server data is held, then reports the free-spin count, or 0 without
 * nextModes.
 */
#include "game/slots/core/Freespin.h"

#include "game/net/ServerInfo.h"
#include "game/services/GARequests.h"

void Freespin::ShowFreespin() {
    if (OnShow) OnShow();
    const ServerInfo* info = ServerInfo::Instance();
    if (!info || !info->slotData || !info->spinData) return;
    const int count = info->spinData->nextModes ? info->spinData->nextModes->fsCnt : 0;
    GARequests::FreeSpin(info->slotData->type, count);
}
