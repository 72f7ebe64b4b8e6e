#include "game/slots/themes/sisters/SisterWild.h"

#include "game/net/ServerInfo.h"

void SisterWild::Start() {
    const ServerInfo* info = ServerInfo::Instance();
    if (!image || !info || !info->spinData) return;
    image->sprite = info->spinData->summer ? summer : winter;
}
