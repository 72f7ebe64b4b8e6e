#pragma once

#include "engine/art/Path.h"
#include "engine/math/Rect.h"

namespace engine {

// Outlines of the shapes the art kit is drawn from, in canvas pixels.
// Angles are degrees clockwise from straight up.
class Shapes {
public:
    static Contour Ellipse(Vec2 centre, Vec2 radii, int segments = 0);
    static Contour Circle(Vec2 centre, float radius) { return Ellipse(centre, {radius, radius}); }
    static Contour RoundedRect(const Rect& rect, float radius);
    static Contour Star(Vec2 centre, float outer, float inner, int points, float rotation = 0);
    static Contour RegularPolygon(Vec2 centre, float radius, int sides, float rotation = 0);
    // A pie slice from one angle to another.
    static Contour Sector(Vec2 centre, float radius, float fromDegrees, float toDegrees);
    // A thick straight stroke with square ends.
    static Contour Line(Vec2 from, Vec2 to, float width);
    // A band along an arc, as for a halo or a smile.
    static Contour Arc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees);
    // A ring: outer outline with the inner one cut out.
    static Path Ring(Vec2 centre, float outer, float inner);
    static Path RoundedFrame(const Rect& outer, float radius, float thickness);
    // A curve through the points, thick, with rounded joints.
    static Path Stroke(const Contour& points, float width);

    static Vec2 Direction(float degrees);
};

}  // namespace engine
