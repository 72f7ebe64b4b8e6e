/*
 * Builds the northern sea art once, when first asked for, and returns that constant object by
 * reference to each caller.
 */
#include "game/slots/themes/vikings/VikingsArt.h"

// The static lives until the program ends, so callers may keep the reference. Its colours are
// passed by position and must keep their order.
const ThemeArt& VikingsArt() {
    static const ThemeArt art{"northern sea",
                              {engine::Color::Rgb(0x1565C0), engine::Color::Rgb(0x030E1C), engine::Color::Rgb(0x80DEEA),
                               engine::Color::Rgb(0xEAF4FB), engine::Color::Rgb(0x9CC7E6), engine::Color::Rgb(0x5E7480),
                               engine::Color::Rgb(0xF1F7FA), engine::Color::Rgb(0xC62828), engine::Color::Rgb(0x6D1010),
                               engine::Color::Rgb(0x102A43)},
                              {engine::Color::Rgb(0x00897B), engine::Color::Rgb(0x3949AB), engine::Color::Rgb(0x6D4C41),
                               engine::Color::Rgb(0xC62828), engine::Color::Rgb(0xF9A825)},
                              {Motif::Viking, Motif::Shieldmaiden, Motif::Helmet, Motif::Longship, Motif::Axes,
                               Motif::Shield, Motif::Hammer}};
    return art;
}
