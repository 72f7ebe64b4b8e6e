#pragma once

#include "game/art/ThemeArt.h"

// The look of the northern sea: its palette, letters and symbol motifs.
const ThemeArt& VikingsArt();
