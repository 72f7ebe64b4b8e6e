#pragma once

#include "engine/art/Canvas.h"
#include "engine/art/Palette.h"
#include "engine/math/Rect.h"
#include "game/art/SymbolDescription.h"

// Draws symbols from shapes, gradients and glyphs. A card is the themed
// face with its rim and the motif; a motif alone can also be painted into any
// area (a tall area gets a full figure for the characters).
class SymbolPainter {
public:
    static void PaintCard(engine::Canvas& canvas, const engine::Palette& palette, const SymbolDescription& symbol);
    static void PaintCardFace(engine::Canvas& canvas, const engine::Palette& palette, engine::Color top,
                              engine::Color bottom);
    static void PaintMotif(engine::Canvas& canvas, const engine::Rect& area, const engine::Palette& palette,
                           const SymbolDescription& symbol);
};
