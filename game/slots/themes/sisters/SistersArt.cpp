/*
 * Builds the art of the seasons on the first call and returns a reference to the same constant
 * object afterwards.
 */
#include "game/slots/themes/sisters/SistersArt.h"

const ThemeArt& SistersArt() {
    // The name given here is "seasons", unlike the function's. The ten colours, five colours and
    // seven motifs that follow are told apart only by position.
    static const ThemeArt art{"seasons",
                              {engine::Color::Rgb(0xFFCA28), engine::Color::Rgb(0x0277BD), engine::Color::Rgb(0xFFFFFF),
                               engine::Color::Rgb(0xFFFFFF), engine::Color::Rgb(0xD7F0FB), engine::Color::Rgb(0x5C9E2E),
                               engine::Color::Rgb(0xE9F7D0), engine::Color::Rgb(0xEC407A), engine::Color::Rgb(0x8E1E4A),
                               engine::Color::Rgb(0x1A3A4A)},
                              {engine::Color::Rgb(0x29B6F6), engine::Color::Rgb(0x66BB6A), engine::Color::Rgb(0xAB47BC),
                               engine::Color::Rgb(0xEF5350), engine::Color::Rgb(0xFFA726)},
                              {Motif::SummerSister, Motif::WinterSister, Motif::Sun, Motif::Snowflake, Motif::Flower,
                               Motif::Leaf, Motif::Snowman}};
    return art;
}
