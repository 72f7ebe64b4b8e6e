/*
 * Picks the wild's picture by the current spin's season, leaving the sprite as it was when image
 * or spin data is absent.
 */
#include "game/slots/themes/sisters/SisterWild.h"

#include "game/net/ServerInfo.h"
#include "game/slots/themes/sisters/Season.h"

void SisterWild::Show() {
    const ServerInfo* info = ServerInfo::Instance();
    if (!image || !info || !info->spinData) return;
    image->sprite = SisterMode::Of(*info->spinData) == Season::Winter ? winter : summer;
}
