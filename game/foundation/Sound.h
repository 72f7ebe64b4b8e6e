/*
 * Numbers the sound effects and music tracks and declares their name lookups.
 */
#pragma once

#include <string_view>

// The sound effects other code asks for.
enum class Sound {
    // These numbers index the name table in Sound.cpp, so a new value needs its name at the same
    // position.
    WelcomeMassage = 0,
    PaytableOpen = 1,
    BetIncrease = 2,
    BetDecrease = 3,
    ReelStop = 4,
    Win = 5,
    Freespins = 6,
    BonusGame = 7,
    BigWin = 8,
    Lions = 9,
    CardTurn = 10,
    SistersShow = 11,
    SeasonSummer = 12,
    SeasonWinter = 13,
    RunBonus = 14,
    ShipRespins = 15,
    VikingRespins = 16,
    ReelStart = 17,
};

// The music tracks.
enum class Music { BackgroundMusic = 0 };

std::string_view SoundName(Sound sound);
std::string_view MusicName(Music music);
