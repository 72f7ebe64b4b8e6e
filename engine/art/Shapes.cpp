/*
 * Builds outlines as lists of points, for the round shapes by stepping an angle about a centre and
 * scaling Direction() by a radius. Curves become straight segments, more of them for a larger
 * radius within fixed limits. Contours are left open at the end, since a Path treats them as
 * closed; compound shapes are put together in a Path, which also settles the winding.
 */
#include "engine/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// About one segment per pixel of radius: 10 gives 32, 100 gives 100, 500 gives 180.
int SegmentsFor(float radius) { return std::clamp(static_cast<int>(radius), 32, 180); }

// Both ends are included, so this adds segments + 1 points; consecutive arcs in one contour are
// joined by a straight edge.
void AppendArc(Contour& out, Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float angle =
            fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(centre + Shapes::Direction(angle) * radii);
    }
}

}  // namespace

Vec2 Shapes::Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // With y down, 0 degrees gives (0, -1) and 90 gives (1, 0).
    return {std::sin(radians), -std::cos(radians)};
}

Contour Shapes::Ellipse(Vec2 centre, Vec2 radii, int segments) {
    if (segments <= 0) segments = SegmentsFor(std::max(radii.x, radii.y));
    Contour out;
    for (int i = 0; i < segments; ++i) {
        out.push_back(centre + Direction(360.0f * static_cast<float>(i) / static_cast<float>(segments)) * radii);
    }
    return out;
}

Contour Shapes::RoundedRect(const Rect& rect, float radius) {
    // Opposite corners may meet but not overlap: a 100 by 40 rectangle asked for radius 30 gets
    // 20.
    radius = std::clamp(radius, 0.0f, std::min(rect.size.x, rect.size.y) * 0.5f);
    if (radius <= 0.5f) return {rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}};
    const int segments = std::max(6, SegmentsFor(radius) / 4);
    const Vec2 r{radius, radius};
    Contour out;
    AppendArc(out, {rect.Max().x - radius, rect.min.y + radius}, r, 0, 90, segments);
    AppendArc(out, {rect.Max().x - radius, rect.Max().y - radius}, r, 90, 180, segments);
    AppendArc(out, {rect.min.x + radius, rect.Max().y - radius}, r, 180, 270, segments);
    AppendArc(out, {rect.min.x + radius, rect.min.y + radius}, r, 270, 360, segments);
    return out;
}

Contour Shapes::Star(Vec2 centre, float outer, float inner, int points, float rotation) {
    Contour out;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate at half the tip spacing: five points make ten vertices, 36
        // degrees apart.
        const float angle = rotation + 180.0f * static_cast<float>(i) / static_cast<float>(points);
        out.push_back(centre + Direction(angle) * (i % 2 == 0 ? outer : inner));
    }
    return out;
}

Contour Shapes::RegularPolygon(Vec2 centre, float radius, int sides, float rotation) {
    Contour out;
    for (int i = 0; i < sides; ++i) {
        out.push_back(centre +
                      Direction(rotation + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * radius);
    }
    return out;
}

Contour Shapes::Sector(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    Contour out{centre};
    // The arc gets its share of a full circle's segments: 90 degrees at radius 100 takes 25.
    const int segments =
        std::max(2, static_cast<int>(SegmentsFor(radius) * std::abs(toDegrees - fromDegrees) / 360.0f));
    AppendArc(out, centre, {radius, radius}, fromDegrees, toDegrees, segments);
    return out;
}

Contour Shapes::Line(Vec2 from, Vec2 to, float width) {
    const Vec2 along = to - from;
    // The floor avoids dividing by zero: when both ends coincide, side is zero and the outline
    // shrinks to a point.
    const float length = std::max(along.Length(), 1e-4f);
    const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f / length);
    return {from + side, to + side, to - side, from - side};
}

Contour Shapes::Arc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees) {
    const int segments =
        std::max(4, static_cast<int>(SegmentsFor(radius) * std::abs(toDegrees - fromDegrees) / 360.0f));
    Contour outer, inner;
    AppendArc(outer, centre, {radius + width * 0.5f, radius + width * 0.5f}, fromDegrees, toDegrees, segments);
    AppendArc(inner, centre, {radius - width * 0.5f, radius - width * 0.5f}, fromDegrees, toDegrees, segments);
    // The inner arc is appended backwards, so the outline goes out along one edge and returns
    // along the other without crossing itself.
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return outer;
}

Path Shapes::Ring(Vec2 centre, float outer, float inner) {
    Path path(Circle(centre, outer));
    path.AddHole(Circle(centre, inner));
    return path;
}

Path Shapes::RoundedFrame(const Rect& outer, float radius, float thickness) {
    Path path(RoundedRect(outer, radius));
    const Vec2 inset{thickness, thickness};
    // Taking the thickness off the radius keeps the corners as thick as the sides: radius 20 with
    // thickness 8 leaves 12 inside.
    path.AddHole(RoundedRect({outer.min + inset, outer.size - inset * 2}, std::max(0.0f, radius - thickness)));
    return path;
}

Path Shapes::Stroke(const Contour& points, float width) {
    Path path;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) path.Add(Line(points[i], points[i + 1], width));
    // A disc on each point fills the notch between two segments and rounds the ends; a single
    // point gives just a dot.
    for (const Vec2& joint : points) path.Add(Ellipse(joint, {width * 0.5f, width * 0.5f}, 16));
    return path;
}

}  // namespace engine
