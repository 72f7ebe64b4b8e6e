/*
 * Builds the heaven and hell art on the first call and returns the same constant object
 * afterwards.
 */
#include "game/slots/themes/heaven_and_hell/HeavenAndHellArt.h"

const ThemeArt& HeavenAndHellArt() {
    // Ten colours, five colours and seven motifs are passed by position, so an exchanged pair
    // compiles unnoticed.
    static const ThemeArt art{
        "heaven and hell",
        {engine::Color::Rgb(0xBBDEFB), engine::Color::Rgb(0x5A0000), engine::Color::Rgb(0xFFF59D),
         engine::Color::Rgb(0xFFFDF2), engine::Color::Rgb(0xFFCDB8), engine::Color::Rgb(0xC79100),
         engine::Color::Rgb(0xFFF0A0), engine::Color::Rgb(0xD50000), engine::Color::Rgb(0x6A0000),
         engine::Color::Rgb(0x2B0B0B)},
        {engine::Color::Rgb(0x42A5F5), engine::Color::Rgb(0x26A69A), engine::Color::Rgb(0x7E57C2),
         engine::Color::Rgb(0xE53935), engine::Color::Rgb(0xFFB300)},
        {Motif::Angel, Motif::Devil, Motif::Halo, Motif::Trident, Motif::Flame, Motif::Skull, Motif::Gem}};
    return art;
}
