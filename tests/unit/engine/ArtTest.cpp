#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "engine/art/SymbolArt.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

float CoveredArea(const Canvas& canvas) {
    float area = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) area += canvas.At(x, y).a;
    }
    return area;
}

std::string PixelsOf(const Sprite& sprite) {
    const SDL_Surface* surface = sprite.Surface();
    return {static_cast<const char*>(surface->pixels), static_cast<std::size_t>(surface->pitch * surface->h)};
}

}  // namespace

TEST(Canvas, ShapesCoverTheirAreaWithSoftEdgesAndHolesCutOut) {
    Canvas canvas(100, 100);
    canvas.Fill(Shapes::Circle({50.5f, 50}, 30), Paint::Solid(Color::White()));
    const float disc = std::numbers::pi_v<float> * 30 * 30;
    EXPECT_NEAR(CoveredArea(canvas), disc, disc * 0.01f);
    EXPECT_FLOAT_EQ(canvas.At(50, 50).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.At(5, 5).a, 0.0f);
    const float edge = canvas.At(80, 50).a;  // the rim pixel is half covered
    EXPECT_GT(edge, 0.05f);
    EXPECT_LT(edge, 0.95f);

    Canvas ring(100, 100);
    ring.Fill(Shapes::Ring({50, 50}, 30, 20), Paint::Solid(Color::White()));
    EXPECT_FLOAT_EQ(ring.At(50, 50).a, 0.0f);
    EXPECT_NEAR(CoveredArea(ring), std::numbers::pi_v<float> * (900 - 400), 30);
}

TEST(Canvas, OverlappingShapesOfOnePathAddUpInsteadOfCancelling) {
    Canvas canvas(100, 100);
    Path both(Shapes::Circle({40, 50}, 20));
    Contour reversed = Shapes::Circle({60, 50}, 20);
    std::reverse(reversed.begin(), reversed.end());  // Add() turns it back
    both.Add(reversed);
    canvas.Fill(both, Paint::Solid(Color::Rgb(0xFF0000)));
    EXPECT_FLOAT_EQ(canvas.At(50, 50).a, 1.0f);
    EXPECT_EQ(canvas.At(50, 50).r, 1.0f);
}

TEST(Canvas, GradientsRunBetweenTheirEnds) {
    Canvas canvas(100, 10);
    canvas.Fill(Shapes::RoundedRect({{0, 0}, {100, 10}}, 0),
                Paint::Linear({0, 0}, {100, 0}, Color::Black(), Color::White()));
    EXPECT_LT(canvas.At(2, 5).r, 0.05f);
    EXPECT_NEAR(canvas.At(50, 5).r, 0.5f, 0.02f);
    EXPECT_GT(canvas.At(97, 5).r, 0.95f);
}

TEST(SymbolArt, EverySymbolOfEveryThemeIsDrawnDistinctlyAndOnlyOnce) {
    const std::size_t madeBefore = ArtCache::MadeCount();
    for (Theme theme : ALL_THEMES) {
        std::set<std::string> seen;
        for (int id : SymbolArt::IconIds()) {
            const auto card = SymbolArt::Card(theme, id, 48);
            ASSERT_TRUE(card);
            EXPECT_TRUE(seen.insert(PixelsOf(*card)).second) << ThemeName(theme) << " id " << id << " repeats a card";
            EXPECT_EQ(SymbolArt::Card(theme, id, 48), card);  // cached
        }
    }
    EXPECT_EQ(ArtCache::MadeCount() - madeBefore, ALL_THEMES.size() * SymbolArt::IconIds().size());
}

TEST(SymbolArt, TheSameIdLooksDifferentInEachTheme) {
    for (int id : {1, 3, 8}) {
        std::set<std::string> seen;
        for (Theme theme : ALL_THEMES) seen.insert(PixelsOf(*SymbolArt::Card(theme, id, 48)));
        EXPECT_EQ(seen.size(), ALL_THEMES.size()) << "id " << id;
    }
    const auto tall = SymbolArt::TallPicture(Theme::Carnival, 1, 40, 4);
    EXPECT_EQ(tall->Width(), 40);
    EXPECT_EQ(tall->Height(), 160);
}
