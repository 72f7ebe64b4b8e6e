/*
 * Maps each theme to the art its own module provides, so a caller gets a theme's palette, letter
 * colours and motifs without including that module's header.
 */
#include "game/art/ThemeArt.h"

#include "game/slots/themes/africa/AfricaArt.h"
#include "game/slots/themes/carnival/CarnivalArt.h"
#include "game/slots/themes/heaven_and_hell/HeavenAndHellArt.h"
#include "game/slots/themes/sisters/SistersArt.h"
#include "game/slots/themes/vikings/VikingsArt.h"

const ThemeArt& ThemeArt::Of(Theme theme) {
    switch (theme) {
        case Theme::Savanna:
            return AfricaArt();
        case Theme::NorthernSea:
            return VikingsArt();
        case Theme::Seasons:
            return SistersArt();
        case Theme::Carnival:
            return CarnivalArt();
        case Theme::HeavenHell:
            return HeavenAndHellArt();
    }
    // Reached only by a value outside the five enumerators, which then gets the savanna art.
    return AfricaArt();
}
