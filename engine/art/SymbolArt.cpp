/*
 * Turns a theme and a symbol id into a description, then into a sprite painted on a canvas. Card()
 * and TallPicture() first build a text key from the inputs that decide the picture and hand it to
 * ArtCache with a closure that does the painting. Those closures capture by value, so they don't
 * rely on the caller's variables. Draw() takes a ready description and goes round the cache.
 */
#include "engine/art/SymbolArt.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/SymbolPainter.h"

namespace engine {

namespace {

constexpr int FIRST_PICTURE = 1;
// The gap to FIRST_PICTURE must match the seven columns of PICTURES, because Describe() turns ids
// in that range straight into column numbers.
constexpr int FIRST_LETTER = 8;
constexpr std::array<const char*, 5> LETTERS{"10", "J", "Q", "K", "A"};

// Ids 1..7 of each theme: the two characters, then the five pictures.
constexpr std::array<std::array<Motif, 7>, 5> PICTURES{{
    {Motif::Lion, Motif::Lioness, Motif::Elephant, Motif::Acacia, Motif::TribalMask, Motif::Gem, Motif::Drum},
    {Motif::Viking, Motif::Shieldmaiden, Motif::Helmet, Motif::Longship, Motif::Axes, Motif::Shield, Motif::Hammer},
    {Motif::SummerSister, Motif::WinterSister, Motif::Sun, Motif::Snowflake, Motif::Flower, Motif::Leaf,
     Motif::Snowman},
    {Motif::Harlequin, Motif::Columbina, Motif::VenetianMask, Motif::JesterHat, Motif::FleurDeLis, Motif::Notes,
     Motif::Star},
    {Motif::Angel, Motif::Devil, Motif::Halo, Motif::Trident, Motif::Flame, Motif::Skull, Motif::Gem},
}};

// The kind keeps a card apart from a one-row tall picture of equal size. Backdrop channels go in
// as bytes, so colours that round to the same bytes share one key.
std::string Key(const char* kind, Theme theme, int id, int width, int height, Color backdrop) {
    const auto byte = [](float c) { return std::to_string(Color::ToByte(c)); };
    return std::string(kind) + "/" + std::to_string(static_cast<int>(theme)) + "/" + std::to_string(id) + "/" +
        std::to_string(width) + "x" + std::to_string(height) + "/" + byte(backdrop.r) + "," + byte(backdrop.g) + "," +
        byte(backdrop.b) + "," + byte(backdrop.a);
}

}  // namespace

const std::vector<int>& SymbolArt::IconIds() {
    static const std::vector<int> ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 55, 77, 99};
    return ids;
}

bool SymbolArt::Has(int id) {
    const auto& ids = IconIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

SymbolDescription SymbolArt::Describe(Theme theme, int id) {
    const Palette& palette = Palette::Of(theme);
    if (id == 55) return {Motif::FreeSpin, "FREE SPIN", Color::White()};
    if (id == 77) return {Motif::Bonus, "BONUS", Color::White()};
    if (id == 99) return {Motif::Wild, "WILD", Color::White()};
    if (id >= FIRST_PICTURE && id < FIRST_LETTER) {
        // Rows follow the order of the Theme enum: Carnival is 3, so id 4 reads PICTURES[3][3],
        // the jester hat.
        return {PICTURES[static_cast<std::size_t>(theme)][static_cast<std::size_t>(id - FIRST_PICTURE)], "",
                palette.accent};
    }
    if (id >= FIRST_LETTER && id < FIRST_LETTER + static_cast<int>(LETTERS.size())) {
        // One index picks both label and colour, so LETTERS and Palette::letters must keep the
        // same order: id 9 gives "J" and letters[1].
        const auto index = static_cast<std::size_t>(id - FIRST_LETTER);
        return {Motif::Letter, LETTERS[index], palette.letters[index]};
    }
    // Any other id still gets a picture, its number as text: 20 is drawn as "20", although Has(20)
    // is false.
    return {Motif::Letter, std::to_string(id), palette.accent};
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
                         [=] { return Draw(Palette::Of(theme), Describe(theme, id), size, size, backdrop); });
}

std::shared_ptr<Sprite> SymbolArt::TallPicture(Theme theme, int id, int width, int rows, Color backdrop) {
    // Zero or negative rows count as one, so the canvas is at least as tall as it is wide; width
    // 100 with 3 rows gives 300.
    const int height = width * std::max(1, rows);
    return ArtCache::Get(Key("tall", theme, id, width, height, backdrop), [=] {
        Canvas canvas(width, height);
        canvas.Clear(backdrop);
        const Palette& palette = Palette::Of(theme);
        SymbolPainter::PaintCardFace(canvas, palette, palette.cardTop, palette.cardBottom);
        // The margin comes from the width alone and is used on both axes, so it doesn't grow with
        // the rows: 16 at width 200.
        const float inset = static_cast<float>(width) * 0.08f;
        SymbolPainter::PaintMotif(canvas, {{inset, inset}, canvas.Size() - Vec2{inset, inset} * 2}, palette,
                                  Describe(theme, id));
        return canvas.ToSprite();
    });
}

}  // namespace engine
