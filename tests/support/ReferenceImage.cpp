/*
 * Checks a rendered picture against a stored PNG: the full picture is saved, averaged down, and
 * then either written as the new reference or compared with the old one pixel by pixel. Pixels are
 * 32-bit ARGB on both sides, so the shifts 0, 8, 16 and 24 pick blue, green, red and alpha. The
 * share of differing pixels decides the result, and a diff picture is saved only when that share
 * is too large.
 */
#include "tests/support/ReferenceImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/sdl/SdlHandles.h"
#include "tests/support/TestFolders.h"

namespace testsupport {

namespace {

constexpr std::uint32_t RED = 0xFFFF0000u;

// Signed, so that subtracting two channels can go below zero.
int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// Gives nullopt both when the file cannot be loaded and when it cannot be converted; Matches
// reports either as a missing reference.
std::optional<engine::PixelBuffer> LoadPng(const std::filesystem::path& path) {
    const engine::SurfaceHandle loaded(IMG_Load(path.c_str()));
    if (!loaded) return std::nullopt;
    const engine::SurfaceHandle argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return std::nullopt;
    engine::PixelBuffer picture{argb->w, argb->h, {}};
    picture.pixels.reserve(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are `pitch` bytes apart, which can exceed the width times 4 because of padding, so
        // the picture is copied row by row.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        picture.pixels.insert(picture.pixels.end(), row, row + argb->w);
    }
    return picture;
}

// One channel is enough, alpha included: with the tolerance of 16, a difference of 16 passes and
// 17 counts.
bool Differs(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16, 24}) {
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > ReferenceImage::TOLERANCE) return true;
    }
    return false;
}

// The picture dimmed to a third, for the differing pixels to stand out on.
std::uint32_t Dimmed(std::uint32_t pixel) {
    // Starts opaque and leaves alpha out of the loop, so the diff stays visible even where the
    // picture is transparent.
    std::uint32_t dimmed = 0xFF000000u;
    for (int shift : {0, 8, 16}) dimmed |= static_cast<std::uint32_t>(Channel(pixel, shift) / 3) << shift;
    return dimmed;
}

}  // namespace

engine::PixelBuffer ReferenceImage::Reduced(const engine::PixelBuffer& picture) {
    // Leftover columns and rows are dropped: a width of 10 gives 2 blocks, and the last 2 columns
    // are not compared.
    engine::PixelBuffer reduced{picture.width / SCALE, picture.height / SCALE, {}};
    reduced.pixels.reserve(static_cast<std::size_t>(reduced.width) * reduced.height);
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < reduced.width; ++x) {
            std::uint32_t pixel = 0;
            for (int shift : {0, 8, 16, 24}) {
                int sum = 0;
                for (int dy = 0; dy < SCALE; ++dy) {
                    for (int dx = 0; dx < SCALE; ++dx)
                        sum += Channel(picture.At(x * SCALE + dx, y * SCALE + dy), shift);
                }
                // Adding 8 before dividing by 16 rounds to nearest: a sum of 24 gives 2, not 1.
                // The largest sum, 4080, gives 255, so a channel never spills into the next.
                pixel |= static_cast<std::uint32_t>((sum + SCALE * SCALE / 2) / (SCALE * SCALE)) << shift;
            }
            reduced.pixels.push_back(pixel);
        }
    }
    return reduced;
}

::testing::AssertionResult ReferenceImage::Matches(const engine::PixelBuffer& picture, const std::string& name) {
    const std::filesystem::path artifacts = ArtifactFolder();
    // Saved before any comparison, so the picture is there to look at whatever the outcome.
    engine::Renderer::SavePng(picture, (artifacts / (name + ".png")).string());
    const engine::PixelBuffer actual = Reduced(picture);
    const std::filesystem::path referencePath = SourceDir() / "tests" / "reference" / (name + ".png");
    if (const char* update = std::getenv("SLOTS_UPDATE_REFERENCES"); update && std::string(update) == "1") {
        std::filesystem::create_directories(referencePath.parent_path());
        if (!engine::Renderer::SavePng(actual, referencePath.string())) {
            return ::testing::AssertionFailure() << "cannot write " << referencePath;
        }
        // An update run passes without comparing anything, so its success says nothing about a
        // match.
        return ::testing::AssertionSuccess();
    }
    const std::optional<engine::PixelBuffer> reference = LoadPng(referencePath);
    if (!reference) {
        return ::testing::AssertionFailure()
            << "no reference " << referencePath << ": run the test with SLOTS_UPDATE_REFERENCES=1 to make it";
    }
    // Needed before the loop below, which reads both pictures with the same index.
    if (reference->width != actual.width || reference->height != actual.height) {
        return ::testing::AssertionFailure()
            << name << " is " << actual.width << " x " << actual.height << " reduced, its reference "
            << reference->width << " x " << reference->height;
    }
    engine::PixelBuffer diff{actual.width, actual.height, {}};
    diff.pixels.reserve(actual.pixels.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < actual.pixels.size(); ++i) {
        const bool differs = Differs(actual.pixels[i], reference->pixels[i]);
        differing += differs;
        diff.pixels.push_back(differs ? RED : Dimmed(actual.pixels[i]));
    }
    const double share = static_cast<double>(differing) / static_cast<double>(actual.pixels.size());
    // For 320 x 180 reduced pixels, 57600 in all, the limit is 115.2: 115 differing pixels pass
    // and 116 fail.
    if (share <= MAX_DIFFERING_SHARE) return ::testing::AssertionSuccess();
    const std::filesystem::path diffPath = artifacts / (name + ".diff.png");
    engine::Renderer::SavePng(diff, diffPath.string());
    return ::testing::AssertionFailure() << name << ": " << differing << " of " << actual.pixels.size()
                                         << " reduced pixels differ from " << referencePath << " (see " << diffPath
                                         << ")";
}

}  // namespace testsupport
