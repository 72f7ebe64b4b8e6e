#pragma once

#include "engine/art/Canvas.h"
#include "engine/art/SymbolDescription.h"
#include "engine/art/Theme.h"
#include "engine/math/Rect.h"

namespace engine {

// Draws symbols from shapes, gradients and glyphs. A card is the themed
// face with its rim and the motif; a motif alone can also be painted into any
// area (a tall area gets a full figure for the characters).
class SymbolPainter {
public:
    static void PaintCard(Canvas& canvas, const Palette& palette, const SymbolDescription& symbol);
    static void PaintCardFace(Canvas& canvas, const Palette& palette, Color top, Color bottom);
    static void PaintMotif(Canvas& canvas, const Rect& area, const Palette& palette, const SymbolDescription& symbol);
};

}  // namespace engine
