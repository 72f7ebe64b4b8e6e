/*
 * Keeps one constant palette per theme and looks it up by enum value, along with a readable name.
 * Callers get references and views into static data, which stay valid while the program runs. A
 * new theme needs a case in both switches here, an entry in ALL_THEMES and a row in the picture
 * table of SymbolArt.
 */
#include "engine/art/Theme.h"

namespace engine {

namespace {

// Being constexpr, it lets the palettes be built as constants, before start-up code in other files
// could ask for one.
constexpr Color C(std::uint32_t rgb) { return Color::Rgb(rgb); }

// Values are matched to the members of Palette by position alone: background top and bottom, glow,
// card top and bottom, rim, light rim, accent, dark accent, ink. The inner braces fill letters in
// the order 10, J, Q, K, A. Swapping two entries still compiles and merely changes the colours, so
// a new member must be given its place in all five palettes.
const Palette SAVANNA{C(0xF9A03F),
                      C(0x5A220A),
                      C(0xFFD54F),
                      C(0xFFF4DA),
                      C(0xE9B86A),
                      C(0xA8660E),
                      C(0xFFE39A),
                      C(0x2E7D32),
                      C(0x1B4D1E),
                      C(0x3E2108),
                      {C(0x1E88E5), C(0x43A047), C(0x8E24AA), C(0xE53935), C(0xF4511E)}};
const Palette NORTHERN_SEA{C(0x1565C0),
                           C(0x030E1C),
                           C(0x80DEEA),
                           C(0xEAF4FB),
                           C(0x9CC7E6),
                           C(0x5E7480),
                           C(0xF1F7FA),
                           C(0xC62828),
                           C(0x6D1010),
                           C(0x102A43),
                           {C(0x00897B), C(0x3949AB), C(0x6D4C41), C(0xC62828), C(0xF9A825)}};
const Palette SEASONS{C(0xFFCA28),
                      C(0x0277BD),
                      C(0xFFFFFF),
                      C(0xFFFFFF),
                      C(0xD7F0FB),
                      C(0x5C9E2E),
                      C(0xE9F7D0),
                      C(0xEC407A),
                      C(0x8E1E4A),
                      C(0x1A3A4A),
                      {C(0x29B6F6), C(0x66BB6A), C(0xAB47BC), C(0xEF5350), C(0xFFA726)}};
const Palette CARNIVAL{C(0x7B1FA2),
                       C(0x14002B),
                       C(0xFF4081),
                       C(0xFFF0F6),
                       C(0xF6A5C8),
                       C(0xB8860B),
                       C(0xFFE57F),
                       C(0x00BFA5),
                       C(0x00695C),
                       C(0x2A0845),
                       {C(0x00B8D4), C(0x64DD17), C(0xD500F9), C(0xFF1744), C(0xFFAB00)}};
const Palette HEAVEN_HELL{C(0xBBDEFB),
                          C(0x5A0000),
                          C(0xFFF59D),
                          C(0xFFFDF2),
                          C(0xFFCDB8),
                          C(0xC79100),
                          C(0xFFF0A0),
                          C(0xD50000),
                          C(0x6A0000),
                          C(0x2B0B0B),
                          {C(0x42A5F5), C(0x26A69A), C(0x7E57C2), C(0xE53935), C(0xFFB300)}};

}  // namespace

const Palette& Palette::Of(Theme theme) {
    // Without a default case, compilers can warn when an enumerator is not handled.
    switch (theme) {
        case Theme::Savanna:
            return SAVANNA;
        case Theme::NorthernSea:
            return NORTHERN_SEA;
        case Theme::Seasons:
            return SEASONS;
        case Theme::Carnival:
            return CARNIVAL;
        case Theme::HeavenHell:
            return HEAVEN_HELL;
    }
    // Reached only by a value outside the enum, such as a bad cast; ThemeName() falls back to the
    // same theme.
    return SAVANNA;
}

// The names are for reading and may contain spaces, so they differ from the enumerators.
std::string_view ThemeName(Theme theme) {
    switch (theme) {
        case Theme::Savanna:
            return "savanna";
        case Theme::NorthernSea:
            return "northern sea";
        case Theme::Seasons:
            return "seasons";
        case Theme::Carnival:
            return "carnival";
        case Theme::HeavenHell:
            return "heaven and hell";
    }
    return "savanna";
}

}  // namespace engine
