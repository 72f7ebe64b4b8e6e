#pragma once

#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

using Contour = std::vector<Vec2>;

// Closed contours filled by the non-zero rule. Add() keeps every contour
// turning the same way, so overlapping shapes add up (a union); AddHole()
// turns it the other way, so it cuts out of what it overlaps.
class Path {
public:
    Path() = default;
    Path(Contour contour) { Add(std::move(contour)); }  // NOLINT: a contour is a path

    Path& Add(Contour contour);
    Path& AddHole(Contour contour);
    Path& Add(const Path& other);

    const std::vector<Contour>& Contours() const { return _contours; }

private:
    std::vector<Contour> _contours;
};

}  // namespace engine
