/*
 * Holds the table that symbol drawing reads its colours and motifs from. Each row is filled by
 * position: the name, ten palette colours, five letter colours and seven motifs. SymbolArt takes
 * letters by id minus 8 and pictures by id minus 1, so the order inside a row decides which icon
 * gets what. Two swapped entries still compile and only show in the picture, and a motif list that
 * is too short is filled up with the first motif, Lion.
 */
#include "game/art/ThemeArt.h"

#include <array>
#include <cstddef>

// HeavenHell has the value 4, and 4 + 1 matches the five entries of ALL_THEMES. A theme inserted
// before it without a new entry there stops the build. The check counts on HeavenHell being the
// last enumerator, so a theme added after it needs this line changed too.
static_assert(static_cast<std::size_t>(Theme::HeavenHell) + 1 == ALL_THEMES.size(), "one table a theme");

// The table is built on the first call, which the language makes thread-safe for a local static,
// and is not changed afterwards. Callers may therefore keep the reference, as
// SymbolArt::TallPicture does with the palette while it paints. One row too many does not compile,
// but a missing one does and leaves the last theme with an empty name.
const ThemeArt& ThemeArt::Of(Theme theme) {
    // In the order of Theme; the machines' own drawings live in their theme
    // folders and read these.
    static const std::array<ThemeArt, ALL_THEMES.size()> arts{
        {ThemeArt{
             "savanna",
             {engine::Color::Rgb(0xF9A03F), engine::Color::Rgb(0x5A220A), engine::Color::Rgb(0xFFD54F),
              engine::Color::Rgb(0xFFF4DA), engine::Color::Rgb(0xE9B86A), engine::Color::Rgb(0xA8660E),
              engine::Color::Rgb(0xFFE39A), engine::Color::Rgb(0x2E7D32), engine::Color::Rgb(0x1B4D1E),
              engine::Color::Rgb(0x3E2108)},
             {engine::Color::Rgb(0x1E88E5), engine::Color::Rgb(0x43A047), engine::Color::Rgb(0x8E24AA),
              engine::Color::Rgb(0xE53935), engine::Color::Rgb(0xF4511E)},
             {Motif::Lion, Motif::Lioness, Motif::Elephant, Motif::Acacia, Motif::TribalMask, Motif::Gem, Motif::Drum}},
         ThemeArt{"northern sea",
                  {engine::Color::Rgb(0x1565C0), engine::Color::Rgb(0x030E1C), engine::Color::Rgb(0x80DEEA),
                   engine::Color::Rgb(0xEAF4FB), engine::Color::Rgb(0x9CC7E6), engine::Color::Rgb(0x5E7480),
                   engine::Color::Rgb(0xF1F7FA), engine::Color::Rgb(0xC62828), engine::Color::Rgb(0x6D1010),
                   engine::Color::Rgb(0x102A43)},
                  {engine::Color::Rgb(0x00897B), engine::Color::Rgb(0x3949AB), engine::Color::Rgb(0x6D4C41),
                   engine::Color::Rgb(0xC62828), engine::Color::Rgb(0xF9A825)},
                  {Motif::Viking, Motif::Shieldmaiden, Motif::Helmet, Motif::Longship, Motif::Axes, Motif::Shield,
                   Motif::Hammer}},
         ThemeArt{"seasons",
                  {engine::Color::Rgb(0xFFCA28), engine::Color::Rgb(0x0277BD), engine::Color::Rgb(0xFFFFFF),
                   engine::Color::Rgb(0xFFFFFF), engine::Color::Rgb(0xD7F0FB), engine::Color::Rgb(0x5C9E2E),
                   engine::Color::Rgb(0xE9F7D0), engine::Color::Rgb(0xEC407A), engine::Color::Rgb(0x8E1E4A),
                   engine::Color::Rgb(0x1A3A4A)},
                  {engine::Color::Rgb(0x29B6F6), engine::Color::Rgb(0x66BB6A), engine::Color::Rgb(0xAB47BC),
                   engine::Color::Rgb(0xEF5350), engine::Color::Rgb(0xFFA726)},
                  {Motif::SummerSister, Motif::WinterSister, Motif::Sun, Motif::Snowflake, Motif::Flower, Motif::Leaf,
                   Motif::Snowman}},
         ThemeArt{"carnival",
                  {engine::Color::Rgb(0x7B1FA2), engine::Color::Rgb(0x14002B), engine::Color::Rgb(0xFF4081),
                   engine::Color::Rgb(0xFFF0F6), engine::Color::Rgb(0xF6A5C8), engine::Color::Rgb(0xB8860B),
                   engine::Color::Rgb(0xFFE57F), engine::Color::Rgb(0x00BFA5), engine::Color::Rgb(0x00695C),
                   engine::Color::Rgb(0x2A0845)},
                  {engine::Color::Rgb(0x00B8D4), engine::Color::Rgb(0x64DD17), engine::Color::Rgb(0xD500F9),
                   engine::Color::Rgb(0xFF1744), engine::Color::Rgb(0xFFAB00)},
                  {Motif::Harlequin, Motif::Columbina, Motif::VenetianMask, Motif::JesterHat, Motif::FleurDeLis,
                   Motif::Notes, Motif::Star}},
         ThemeArt{"heaven and hell",
                  {engine::Color::Rgb(0xBBDEFB), engine::Color::Rgb(0x5A0000), engine::Color::Rgb(0xFFF59D),
                   engine::Color::Rgb(0xFFFDF2), engine::Color::Rgb(0xFFCDB8), engine::Color::Rgb(0xC79100),
                   engine::Color::Rgb(0xFFF0A0), engine::Color::Rgb(0xD50000), engine::Color::Rgb(0x6A0000),
                   engine::Color::Rgb(0x2B0B0B)},
                  {engine::Color::Rgb(0x42A5F5), engine::Color::Rgb(0x26A69A), engine::Color::Rgb(0x7E57C2),
                   engine::Color::Rgb(0xE53935), engine::Color::Rgb(0xFFB300)},
                  {Motif::Angel, Motif::Devil, Motif::Halo, Motif::Trident, Motif::Flame, Motif::Skull, Motif::Gem}}}};
    // The enumerator's value is the row number, Carnival being 3 and so the fourth row. The index
    // is not checked, so the argument must be one of the named themes.
    return arts[static_cast<std::size_t>(theme)];
}
