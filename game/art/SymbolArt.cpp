/*
 * Turns a theme and an icon id into a sprite. Describe picks the motif, label and colour, and the
 * painter draws them over the backdrop on a new canvas. Card and TallPicture go through ArtCache,
 * while Draw takes any palette and description, which the key has no place for, and so stays
 * uncached.
 */
#include "game/art/SymbolArt.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "game/art/SymbolPainter.h"
#include "game/art/ThemeArt.h"
#include "game/slots/core/IconIds.h"

using engine::ArtCache;
using engine::Canvas;
using engine::Color;
using engine::Palette;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr int FIRST_PICTURE = 1;
// Also ends the picture range: ids 1 to 7 match the seven entries of ThemeArt::pictures, so the
// two must change together.
constexpr int FIRST_LETTER = 8;
constexpr std::array<const char*, 5> LETTERS{"10", "J", "Q", "K", "A"};

// Whatever changes the picture must be in the key, or one sprite would be served for another. The
// kind keeps a one-row tall picture apart from a card of the same size: "card/2/9/128x128/" and
// "tall/2/9/128x128/", each followed by the backdrop's four bytes.
std::string Key(const char* kind, Theme theme, int id, int width, int height, Color backdrop) {
    const auto byte = [](float c) { return std::to_string(Color::ToByte(c)); };
    return std::string(kind) + "/" + std::to_string(static_cast<int>(theme)) + "/" + std::to_string(id) + "/" +
        std::to_string(width) + "x" + std::to_string(height) + "/" + byte(backdrop.r) + "," + byte(backdrop.g) + "," +
        byte(backdrop.b) + "," + byte(backdrop.a);
}

}  // namespace

const std::vector<int>& SymbolArt::IconIds() {
    static const std::vector<int> ids{
        1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, IconIds::FREE_SPIN, IconIds::BONUS, IconIds::WILD};
    return ids;
}

bool SymbolArt::Has(int id) {
    const auto& ids = IconIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

SymbolDescription SymbolArt::Describe(Theme theme, int id) {
    const ThemeArt& art = ThemeArt::Of(theme);
    if (id == IconIds::FREE_SPIN) return {Motif::FreeSpin, "FREE SPIN", Color::White()};
    if (id == IconIds::BONUS) return {Motif::Bonus, "BONUS", Color::White()};
    if (id == IconIds::WILD) return {Motif::Wild, "WILD", Color::White()};
    if (id >= FIRST_PICTURE && id < FIRST_LETTER) {
        return {art.pictures[static_cast<std::size_t>(id - FIRST_PICTURE)], "", art.palette.accent};
    }
    if (id >= FIRST_LETTER && id < FIRST_LETTER + static_cast<int>(LETTERS.size())) {
        // Id 10 gives index 2: the label "Q" and the theme's third letter colour.
        const auto index = static_cast<std::size_t>(id - FIRST_LETTER);
        return {Motif::Letter, LETTERS[index], art.letters[index]};
    }
    // An id outside the catalogue, 20 for instance, becomes a letter card reading "20".
    return {Motif::Letter, std::to_string(id), art.palette.accent};
}

std::shared_ptr<Sprite> SymbolArt::Draw(const Palette& palette, const SymbolDescription& symbol, int width, int height,
                                        Color backdrop) {
    Canvas canvas(width, height);
    canvas.Clear(backdrop);
    SymbolPainter::PaintCard(canvas, palette, symbol);
    return canvas.ToSprite();
}

std::shared_ptr<Sprite> SymbolArt::Card(Theme theme, int id, int size, Color backdrop) {
    return ArtCache::Get(Key("card", theme, id, size, size, backdrop),
                         [=] { return Draw(ThemeArt::Of(theme).palette, Describe(theme, id), size, size, backdrop); });
}

std::shared_ptr<Sprite> SymbolArt::TallPicture(Theme theme, int id, int width, int rows, Color backdrop) {
    // Zero or negative rows count as one; a width of 100 and 3 rows give a height of 300.
    const int height = width * std::max(1, rows);
    return ArtCache::Get(Key("tall", theme, id, width, height, backdrop), [=] {
        Canvas canvas(width, height);
        canvas.Clear(backdrop);
        const Palette& palette = ThemeArt::Of(theme).palette;
        SymbolPainter::PaintCardFace(canvas, palette, palette.cardTop, palette.cardBottom);
        // The margin follows the width alone, so it stays the same however tall the picture is: at
        // 100 by 300 it is 8 on each side, leaving 84 by 284 for the motif.
        const float inset = static_cast<float>(width) * 0.08f;
        SymbolPainter::PaintMotif(canvas, {{inset, inset}, canvas.Size() - Vec2{inset, inset} * 2}, palette,
                                  Describe(theme, id));
        return canvas.ToSprite();
    });
}
