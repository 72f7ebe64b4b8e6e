#pragma once

#include "game/art/ThemeArt.h"

// The look of the seasons: its palette, letters and symbol motifs.
const ThemeArt& SistersArt();
