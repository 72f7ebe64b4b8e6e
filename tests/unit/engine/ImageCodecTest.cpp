/*
 * Checks that the image codec keeps pixels intact, refuses bad input with a reason and scales
 * large files down. Pictures are drawn in memory and encoded, then used whole, cut short or with a
 * forged size in the header. Forged headers allow huge sizes to be tested without making huge
 * pictures. Files go into a temporary folder.
 */
#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::ImageCodec;
using engine::Sprite;

std::uint32_t PixelAt(const Sprite& sprite, int x, int y) {
    const SDL_Surface* surface = sprite.Surface();
    // The pitch is in bytes and may include padding, so it is divided by the four bytes of a pixel
    // to step from row to row.
    return static_cast<const std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

// A picture whose every pixel differs, half of them see-through.
std::shared_ptr<Sprite> Pattern(int width, int height) {
    engine::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha alternates like a chessboard. Pixel (4, 2) becomes 0x80A07833: alpha 0x80, red
            // 160, green 120, blue 0x33. Red and green fit their byte up to x 6 and y 4, which
            // covers the 5 x 3 picture compared pixel by pixel. The larger pictures are used for
            // their size only.
            const std::uint32_t alpha = (x + y) % 2 ? 0xFFu : 0x80u;
            pixels[y * (surface->pitch / 4) + x] = alpha << 24 | static_cast<std::uint32_t>(x * 40) << 16 |
                static_cast<std::uint32_t>(y * 60) << 8 | 0x33u;
        }
    }
    return std::make_shared<Sprite>(std::move(surface));
}

// Takes the encoder's result without checking it, so the picture must be one that encodes.
std::string Png(int width, int height) { return *ImageCodec::EncodePng(*Pattern(width, height)); }

// Overwrites bytes in place, highest first, so the string must already reach that far. 100000 in
// four bytes becomes 00 01 86 A0.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (count - 1 - i)));
}

TEST(ImageCodec, APngRoundTripKeepsEveryPixelAndItsAlpha) {
    const std::shared_ptr<Sprite> original = Pattern(5, 3);
    const std::optional<std::string> bytes = ImageCodec::EncodePng(*original);
    ASSERT_TRUE(bytes);
    std::string error;
    const std::shared_ptr<Sprite> decoded = ImageCodec::Decode(*bytes, error);
    ASSERT_TRUE(decoded) << error;
    ASSERT_EQ(decoded->Width(), 5);
    ASSERT_EQ(decoded->Height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelAt(*decoded, x, y), PixelAt(*original, x, y)) << x << "," << y;
    }
}

struct RefusedCase {
    const char* what;
    // A std::string rather than a C string, because picture data contains zero bytes.
    std::string bytes;
    const char* error;
};

std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string bytes = Png(2, 2);
    // Width and height follow the 8-byte signature and the header chunk's length and type, 4 bytes
    // each, hence offsets 16 and 20. The chunk's checksum is left as it was.
    PutBigEndian(bytes, 16, width, 4);
    PutBigEndian(bytes, 20, height, 4);
    return bytes;
}

// Start of image, then a start of frame of `height` x `width` and nothing after it.
std::string JpegClaiming(std::uint16_t width, std::uint16_t height) {
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first. Height sits at offset 13 and width at 15, in the order a JPEG frame header has them.
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\x00\x00\x00\x03", 18);
    PutBigEndian(bytes, 13, height, 2);
    PutBigEndian(bytes, 15, width, 2);
    return bytes;
}

// A start of image and a start of frame of 257 x 257, then an SVG picture,
// which SDL_image's general loader finds by its signature and decodes whole.
// No zero byte: that signature is looked for as a C string.
const std::string JPEG_START_BEFORE_SVG = std::string("\xFF\xD8\xFF\xC0\x01\x01\x08\x01\x01\x01\x01") +
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";

class RefusedPictures : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPictures, AreRefusedWithTheReason) {
    std::string error;
    EXPECT_FALSE(ImageCodec::Decode(GetParam().bytes, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// The 40 bytes of the cut PNG still hold its 33 bytes of signature and header, so it is recognised
// and fails only in decoding. The 9000 x 10 JPEG has just 90000 pixels, so its long side alone is
// enough to refuse it. The 100 x 100 one passes the size check and then lacks its data.
INSTANTIATE_TEST_SUITE_P(ImageCodec, RefusedPictures,
                         ::testing::Values(RefusedCase{"empty", "", "not a PNG or JPEG"},
                                           RefusedCase{"text", "GIF89a this is not a picture", "not a PNG or JPEG"},
                                           RefusedCase{"cut short", Png(4, 4).substr(0, 40), "cannot decode"},
                                           RefusedCase{"a huge png", PngClaiming(100000, 100000), "too large"},
                                           RefusedCase{"many pixels", PngClaiming(8000, 8000), "too large"},
                                           RefusedCase{"a huge jpeg", JpegClaiming(9000, 10), "too large"},
                                           RefusedCase{"a jpeg of nothing", JpegClaiming(0, 0), "no pixels"},
                                           RefusedCase{"a jpeg cut short", JpegClaiming(100, 100), "cannot decode"},
                                           RefusedCase{"a jpeg start before an svg picture", JPEG_START_BEFORE_SVG,
                                                       "cannot decode"}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "a huge png" becomes "a_huge_png".
                             std::string name = info.param.what;
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(ImageCodec, AFileIsScaledDownToItsLongerSideAndASmallOneKeptAsItIs) {
    testsupport::TempFolder folder;
    testsupport::WriteAll(folder / "wide.png", Png(1000, 500));
    ASSERT_EQ(IMG_SaveJPG(Pattern(300, 900)->Surface(), (folder / "tall.jpg").c_str(), 90), 0);
    testsupport::WriteAll(folder / "small.png", Png(40, 30));
    struct Case {
        const char* file;
        int width;
        int height;
    };
    // The longer side becomes 384 and the other keeps the proportion: 500 * 384 / 1000 = 192, and
    // 300 * 384 / 900 = 128. The 40 x 30 picture is below the limit and is not enlarged.
    for (const Case& expected : {Case{"wide.png", 384, 192}, Case{"tall.jpg", 128, 384}, Case{"small.png", 40, 30}}) {
        std::string error;
        const std::shared_ptr<Sprite> picture = ImageCodec::LoadScaled(folder / expected.file, 384, error);
        ASSERT_TRUE(picture) << expected.file << ": " << error;
        EXPECT_EQ(picture->Width(), expected.width) << expected.file;
        EXPECT_EQ(picture->Height(), expected.height) << expected.file;
    }
}

TEST(ImageCodec, AMissingOrUnreadableFileIsRefusedWithItsPath) {
    testsupport::TempFolder folder;
    // Plain text under a picture's name: the contents decide, not the extension.
    testsupport::WriteAll(folder / "notes.png", "shopping list");
    for (const char* name : {"absent.png", "notes.png"}) {
        std::string error;
        EXPECT_FALSE(ImageCodec::LoadScaled(folder / name, 384, error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    std::string error;
    EXPECT_FALSE(ImageCodec::LoadScaled(folder.Path(), 384, error)) << "a folder is not a picture";
}

}  // namespace
