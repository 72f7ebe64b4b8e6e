/*
 * Draws each picture in code on a canvas and returns it as a sprite through ArtCache, which finds
 * it again by a string key. Pictures that come in several sizes carry the size in the key and give
 * their coordinates as fractions of it, so one recipe serves every size. Later fills lie over
 * earlier ones, so the order of the Fill calls is part of each picture. The course takes its
 * places from ShipCourse, the same source the ship's turn uses.
 */
#include "game/slots/themes/vikings/VikingsMachineArt.h"

#include <cmath>
#include <string>

#include "engine/art/ArtCache.h"
#include "engine/art/Canvas.h"
#include "engine/art/Shapes.h"
#include "game/slots/themes/vikings/ShipCourse.h"

using engine::Canvas;
using engine::Color;
using engine::Contour;
using engine::Paint;
using engine::Shapes;
using engine::Vec2;

std::shared_ptr<engine::Sprite> VikingsMachineArt::Backdrop() {
    // The key needs no size, because this canvas is always 1080 x 1920.
    return engine::ArtCache::Get("vikings/backdrop", [] {
        Canvas canvas(1080, 1920);
        canvas.Fill(Shapes::RoundedRect({{0, 0}, {1080, 1920}}, 0),
                    Paint::Linear({0, 0}, {0, 1920}, Color::Rgb(0x16355E), Color::Rgb(0x02080F)));
        // The aurora over the fjord.
        for (int band = 0; band < 3; ++band) {
            // The three bands are centred at y 260, 380 and 500.
            const float y = 260 + 120 * static_cast<float>(band);
            canvas.Fill(
                Shapes::Ellipse({540, y}, {700, 70}),
                Paint::Radial({540, y}, 700, Color::Rgb(0x4DD0A8).WithAlpha(0.28f), Color::Rgb(0x4DD0A8).WithAlpha(0)));
        }
        // The mountains and the sea below them.
        Contour ridge{{0, 1500},   {160, 1280},  {300, 1420},  {470, 1200}, {640, 1400},
                      {820, 1250}, {1080, 1460}, {1080, 1920}, {0, 1920}};
        // The outline runs over the peaks and closes through both bottom corners, so one fill
        // covers mountains and sea. The gradient starts at y 1200, the height of the tallest peak.
        canvas.Fill(ridge, Paint::Linear({0, 1200}, {0, 1920}, Color::Rgb(0x1F2F45), Color::Rgb(0x05101C)));
        for (int i = 0; i < 30; ++i) {
            // Multiplying and taking the remainder scatters the stars without a random source, so
            // the sky is the same at each drawing. For i = 4, x is 1412 % 1080 = 332 and y is 40 +
            // 844 = 884. The largest possible y is 1139, which keeps the stars above the tallest
            // peak at 1200.
            const Vec2 at{static_cast<float>((i * 353) % 1080), static_cast<float>(40 + (i * 211) % 1100)};
            canvas.Fill(Shapes::Star(at, 7, 3, 4), Paint::Solid(Color::Rgb(0xEAF4FB).WithAlpha(0.7f)));
        }
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> VikingsMachineArt::Ship(int width, int height) {
    // Width and height are both in the key; without them a second size would get the first one's
    // picture.
    return engine::ArtCache::Get(
        "vikings/ship/" + std::to_string(width) + "x" + std::to_string(height), [width, height] {
            const float w = static_cast<float>(width);
            const float h = static_cast<float>(height);
            Canvas canvas(width, height);
            // Mast and the striped square sail.
            canvas.Fill(Shapes::Line({w / 2, h * 0.08f}, {w / 2, h * 0.74f}, w * 0.035f),
                        Paint::Solid(Color::Rgb(0x4E2C12)));
            // A Rect is a corner and a size, so the sail spans 0.22 to 0.78 of the width and is
            // centred on the mast.
            const engine::Rect sail{{w * 0.22f, h * 0.14f}, {w * 0.56f, h * 0.42f}};
            canvas.Fill(Shapes::RoundedRect(sail, w * 0.03f), Paint::Solid(Color::Rgb(0xF1E3C6)));
            for (int stripe = 0; stripe < 3; ++stripe) {
                // The stripes start at 10, 40 and 70 percent of the sail's width and are 16
                // percent wide, so the last ends at 86 percent, inside the sail.
                const float x = sail.min.x + sail.size.x * (0.1f + 0.3f * static_cast<float>(stripe));
                canvas.Fill(Shapes::RoundedRect({{x, sail.min.y}, {sail.size.x * 0.16f, sail.size.y}}, 0),
                            Paint::Solid(Color::Rgb(0xC62828)));
            }
            // The hull, rising to the dragon's head at the prow and the tail at the stern.
            Contour hull{{w * 0.02f, h * 0.50f}, {w * 0.12f, h * 0.66f}, {w * 0.30f, h * 0.70f}, {w * 0.70f, h * 0.70f},
                         {w * 0.88f, h * 0.66f}, {w * 0.98f, h * 0.44f}, {w * 0.92f, h * 0.46f}, {w * 0.84f, h * 0.60f},
                         {w * 0.50f, h * 0.63f}, {w * 0.16f, h * 0.60f}, {w * 0.08f, h * 0.52f}};
            // Filled after the mast and the sail, so the hull covers the mast where they cross.
            canvas.Fill(hull,
                        Paint::Linear({0, h * 0.45f}, {0, h * 0.72f}, Color::Rgb(0xA0642D), Color::Rgb(0x4E2C12)));
            canvas.Fill(Shapes::Circle({w * 0.965f, h * 0.43f}, w * 0.035f), Paint::Solid(Color::Rgb(0xF9A825)));
            // Round shields along the side.
            for (int i = 0; i < 5; ++i) {
                // The centres run from 0.26 to 0.74 of the width in steps of 0.12, which puts the
                // middle shield under the mast. Even shields are red and odd ones blue.
                const Vec2 at{w * (0.26f + 0.12f * static_cast<float>(i)), h * 0.645f};
                canvas.Fill(Shapes::Circle(at, w * 0.045f),
                            Paint::Solid(i % 2 ? Color::Rgb(0x1565C0) : Color::Rgb(0xC62828)));
                canvas.Fill(Shapes::Circle(at, w * 0.015f), Paint::Solid(Color::Rgb(0xF9A825)));
            }
            // The keel's post the ship swings on.
            canvas.Fill(Shapes::Line({w / 2, h * 0.70f}, {w / 2, h}, w * 0.05f), Paint::Solid(Color::Rgb(0x2A1405)));
            return canvas.ToSprite();
        });
}

std::shared_ptr<engine::Sprite> VikingsMachineArt::Course(int width, int height) {
    return engine::ArtCache::Get("vikings/course/" + std::to_string(width) + "x" + std::to_string(height),
                                 [width, height] {
                                     const float w = static_cast<float>(width);
                                     const float h = static_cast<float>(height);
                                     Canvas canvas(width, height);
                                     // The pivot is the middle of the bottom edge, so only the
                                     // upper half of the ring is needed. The scene puts this same
                                     // point where the ship's arm turns.
                                     const Vec2 pivot{w / 2, h};
                                     // At a height of 104 the radius is 95.68, which leaves 8.32
                                     // above the arc for the marks.
                                     const float radius = h * COURSE_RADIUS;
                                     canvas.Fill(Shapes::Arc(pivot, radius, h * 0.08f, -86, 86),
                                                 Paint::Solid(Color::Rgb(0x9CC7E6).WithAlpha(0.5f)));
                                     for (std::size_t place = 0; place < ShipCourse::ROTATIONS.size(); ++place) {
                                         // This is the conversion the ship's turn also goes
                                         // through, so a mark and the ship at that place have the
                                         // same angle.
                                         const float degrees = ShipCourse::RotationOf(ShipCourse::ROTATIONS[place]);
                                         const Vec2 at = pivot + Shapes::Direction(degrees) * radius;
                                         const bool last = place + 1 == ShipCourse::ROTATIONS.size();
                                         // The last mark has twice the radius of the others: 10.4
                                         // against 5.2 at a height of 104.
                                         canvas.Fill(Shapes::Circle(at, last ? h * 0.10f : h * 0.05f),
                                                     Paint::Solid(last ? Color::Rgb(0xF9A825) : Color::Rgb(0xEAF4FB)));
                                     }
                                     return canvas.ToSprite();
                                 });
}

std::shared_ptr<engine::Sprite> VikingsMachineArt::CellFrame(int size) {
    return engine::ArtCache::Get("vikings/cell-frame/" + std::to_string(size), [size] {
        const float s = static_cast<float>(size);
        Canvas canvas(size, size);
        // The frame is inset by 1 on every side to keep its edge within the canvas. Its thickness
        // stays 3 at any size, while the corner radius grows with the cell.
        canvas.Fill(Shapes::RoundedFrame({{1, 1}, {s - 2, s - 2}}, s * 0.08f, 3),
                    Paint::Solid(Color::Rgb(0x9CC7E6).WithAlpha(0.55f)));
        return canvas.ToSprite();
    });
}

std::shared_ptr<engine::Sprite> VikingsMachineArt::HeldFrame(int size) {
    return engine::ArtCache::Get("vikings/held-frame/" + std::to_string(size), [size] {
        const float s = static_cast<float>(size);
        Canvas canvas(size, size);
        // Here the thickness follows the size: a cell of 156 gets a frame about 10.9 thick.
        canvas.Fill(Shapes::RoundedFrame({{2, 2}, {s - 4, s - 4}}, s * 0.1f, s * 0.07f),
                    Paint::Linear({0, 0}, {0, s}, Color::Rgb(0xB3F5FF), Color::Rgb(0x1E88E5)));
        return canvas.ToSprite();
    });
}
