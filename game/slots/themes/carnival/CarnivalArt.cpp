/*
 * Builds the carnival art on the first call and hands out a reference to that one constant object
 * from then on.
 */
#include "game/slots/themes/carnival/CarnivalArt.h"

const ThemeArt& CarnivalArt() {
    // The values are matched by position: ten colours, then five, then seven motifs. Swapping two
    // colours still compiles but changes the look, so keep the order.
    static const ThemeArt art{"carnival",
                              {engine::Color::Rgb(0x7B1FA2), engine::Color::Rgb(0x14002B), engine::Color::Rgb(0xFF4081),
                               engine::Color::Rgb(0xFFF0F6), engine::Color::Rgb(0xF6A5C8), engine::Color::Rgb(0xB8860B),
                               engine::Color::Rgb(0xFFE57F), engine::Color::Rgb(0x00BFA5), engine::Color::Rgb(0x00695C),
                               engine::Color::Rgb(0x2A0845)},
                              {engine::Color::Rgb(0x00B8D4), engine::Color::Rgb(0x64DD17), engine::Color::Rgb(0xD500F9),
                               engine::Color::Rgb(0xFF1744), engine::Color::Rgb(0xFFAB00)},
                              {Motif::Harlequin, Motif::Columbina, Motif::VenetianMask, Motif::JesterHat,
                               Motif::FleurDeLis, Motif::Notes, Motif::Star}};
    return art;
}
