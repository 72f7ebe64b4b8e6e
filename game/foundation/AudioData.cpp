/*
 * Builds the table that ties effect and music identifiers to clip names. AudioManager looks
 * entries up by identifier and takes the first match, so their order is free, while a repeated
 * identifier would never reach its second clip.
 */
#include "game/foundation/AudioData.h"

AudioData AudioData::Default() {
    return {{{Sound::WelcomeMassage, "Welcome"},
             {Sound::PaytableOpen, "PageOpen"},
             {Sound::BetIncrease, "BetUp"},
             {Sound::BetDecrease, "BetDown"},
             {Sound::ReelStop, "ReelStop"},
             {Sound::Win, "CoinTicks"},
             {Sound::Freespins, "FreeSpins"},
             {Sound::BonusGame, "BonusFanfare"},
             {Sound::BigWin, "BigWinFanfare"},
             {Sound::Lions, "Roar"},
             {Sound::CardTurn, "CardFlip"},
             {Sound::SistersShow, "Reveal"},
             {Sound::SeasonSummer, "Summer"},
             {Sound::SeasonWinter, "Winter"},
             {Sound::RunBonus, "BonusRun"},
             {Sound::ShipRespins, "ShipHorn"},
             {Sound::VikingRespins, "WarDrums"},
             {Sound::ReelStart, "ReelSpin"}},
            {{Music::BackgroundMusic, "LobbyMusic"}}};
}
