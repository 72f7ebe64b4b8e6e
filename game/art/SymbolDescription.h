#pragma once

#include <string>

#include "engine/math/Color.h"

// What a symbol shows; the symbol painter draws any of these in any palette.
enum class Motif {
    Lion,
    Lioness,
    Elephant,
    Acacia,
    TribalMask,
    Gem,
    Drum,
    Star,
    Viking,
    Shieldmaiden,
    Helmet,
    Longship,
    Axes,
    Shield,
    Hammer,
    SummerSister,
    WinterSister,
    Sun,
    Snowflake,
    Flower,
    Leaf,
    Snowman,
    Harlequin,
    Columbina,
    VenetianMask,
    JesterHat,
    FleurDeLis,
    Notes,
    Angel,
    Devil,
    Halo,
    Trident,
    Flame,
    Skull,
    Letter,
    FreeSpin,
    Bonus,
    Wild,
};

struct SymbolDescription {
    Motif motif = Motif::Letter;
    std::string label;  // the letter of a low symbol, the word of a badge
    engine::Color color = engine::Color::White();  // the letter's colour
};
