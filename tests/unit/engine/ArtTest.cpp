/*
 * Fills shapes into small canvases and checks coverage and colour through single pixels and the
 * summed alpha.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"

using namespace engine;

namespace {

// Adds up alpha as a measure of area: a half covered pixel counts as 0.5, so soft edges still sum
// to nearly the exact area.
float CoveredArea(const Canvas& canvas) {
    float area = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) area += canvas.At(x, y).a;
    }
    return area;
}

}  // namespace

TEST(Canvas, ShapesCoverTheirAreaWithSoftEdgesAndHolesCutOut) {
    Canvas canvas(100, 100);
    // The centre at x 50.5 puts the right rim at 80.5, through the middle of pixel 80.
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
    // The circles span x 20 to 60 and 40 to 80, so pixel 50 lies in both. With opposite directions
    // their windings would cancel there and leave a hole.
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
    // Taken at its centre, pixel 2 is 2.5 / 100 = 0.025 along the gradient, and pixel 97 is 0.975.
    EXPECT_LT(canvas.At(2, 5).r, 0.05f);
    EXPECT_NEAR(canvas.At(50, 5).r, 0.5f, 0.02f);
    EXPECT_GT(canvas.At(97, 5).r, 0.95f);
}
