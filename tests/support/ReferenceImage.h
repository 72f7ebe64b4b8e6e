#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/PixelBuffer.h"

namespace testsupport {

// Compares a picture with its reference, tests/reference/NAME.png. Both are
// compared a quarter of their size in each direction (each pixel the mean of
// a 4 x 4 block), which keeps the references small and ignores sub-pixel
// noise while a moved, missing or recoloured part still shows. A pixel
// differs when a channel is off by more than TOLERANCE; the pictures match
// when at most MAX_DIFFERING_SHARE of the pixels differ. The picture itself
// is always written to the artifacts as NAME.png; on a mismatch NAME.diff.png
// shows the differing pixels in red over a dimmed copy of the picture.
// With SLOTS_UPDATE_REFERENCES=1 in the environment the reference is written
// instead of compared.
class ReferenceImage {
public:
    static constexpr int SCALE = 4;
    static constexpr int TOLERANCE = 16;
    static constexpr double MAX_DIFFERING_SHARE = 0.002;

    static ::testing::AssertionResult Matches(const engine::PixelBuffer& picture, const std::string& name);
    // The picture at a quarter of its size (its width and height rounded down).
    static engine::PixelBuffer Reduced(const engine::PixelBuffer& picture);
};

}  // namespace testsupport
