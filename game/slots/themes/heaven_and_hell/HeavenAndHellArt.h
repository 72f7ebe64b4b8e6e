#pragma once

#include "game/art/ThemeArt.h"

// The look of heaven and hell: its palette, letters and symbol motifs.
const ThemeArt& HeavenAndHellArt();
