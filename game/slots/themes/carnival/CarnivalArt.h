#pragma once

#include "game/art/ThemeArt.h"

// The look of the carnival: its palette, letters and symbol motifs.
const ThemeArt& CarnivalArt();
