/*
 * Collects closed contours and reverses those that wind the wrong way for their role, so that a
 * non-zero fill can tell filled area from cut area by direction alone.
 */
#include "engine/art/Path.h"

#include <algorithm>

namespace engine {

namespace {

// Twice the signed area; positive turns clockwise on screen (y down).
float SignedArea(const Contour& contour) {
    float area = 0;
    // j trails i and starts at the last point, so the closing edge counts too.
    for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
        area += contour[j].x * contour[i].y - contour[i].x * contour[j].y;
    }
    return area;
}

}  // namespace

Path& Path::Add(Contour contour) {
    if (contour.size() < 3) return *this;
    if (SignedArea(contour) < 0) std::reverse(contour.begin(), contour.end());
    _contours.push_back(std::move(contour));
    return *this;
}

Path& Path::AddHole(Contour contour) {
    if (contour.size() < 3) return *this;
    if (SignedArea(contour) > 0) std::reverse(contour.begin(), contour.end());
    _contours.push_back(std::move(contour));
    return *this;
}

// Windings are copied as they are: holes stay holes and also cut what this path already holds
// beneath them.
Path& Path::Add(const Path& other) {
    _contours.insert(_contours.end(), other._contours.begin(), other._contours.end());
    return *this;
}

}  // namespace engine
