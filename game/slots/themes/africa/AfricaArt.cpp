/*
 * Supplies the palette, letter colours and motifs of the savanna theme as one shared constant
 * object.
 */
#include "game/slots/themes/africa/AfricaArt.h"

const ThemeArt& AfricaArt() {
    // Built on the first call and kept until the program ends, so the returned reference may be
    // stored. The values fill ThemeArt by position, so their order matters.
    static const ThemeArt art{
        "savanna",
        {engine::Color::Rgb(0xF9A03F), engine::Color::Rgb(0x5A220A), engine::Color::Rgb(0xFFD54F),
         engine::Color::Rgb(0xFFF4DA), engine::Color::Rgb(0xE9B86A), engine::Color::Rgb(0xA8660E),
         engine::Color::Rgb(0xFFE39A), engine::Color::Rgb(0x2E7D32), engine::Color::Rgb(0x1B4D1E),
         engine::Color::Rgb(0x3E2108)},
        {engine::Color::Rgb(0x1E88E5), engine::Color::Rgb(0x43A047), engine::Color::Rgb(0x8E24AA),
         engine::Color::Rgb(0xE53935), engine::Color::Rgb(0xF4511E)},
        {Motif::Lion, Motif::Lioness, Motif::Elephant, Motif::Acacia, Motif::TribalMask, Motif::Gem, Motif::Drum}};
    return art;
}
