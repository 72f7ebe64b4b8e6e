#pragma once

#include "game/art/ThemeArt.h"

// The look of the savanna: its palette, letters and symbol motifs.
const ThemeArt& AfricaArt();
