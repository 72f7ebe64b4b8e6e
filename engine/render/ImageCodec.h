#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Sprite;

// Encoded pictures (PNG, JPEG) to and from sprites. The dimensions are read
// from the header before anything is decoded, so a small file that claims a
// huge picture is refused instead of filling memory.
class ImageCodec {
public:
    // No side longer than this, and no more pixels than MAX_PIXELS, is decoded.
    static constexpr int MAX_SIDE = 8192;
    static constexpr long long MAX_PIXELS = 32LL * 1024 * 1024;
    // Files larger than this are not read.
    static constexpr std::size_t MAX_FILE_BYTES = 32 * 1024 * 1024;

    // The picture in `bytes`; null with `error` saying why when it is not a
    // PNG or JPEG of a size we decode.
    static std::shared_ptr<Sprite> Decode(std::string_view bytes, std::string& error);
    // The sprite as the bytes of a PNG file; none when it cannot be encoded.
    static std::optional<std::string> EncodePng(const Sprite& sprite);
    // The sprite as the bytes of a JPEG file of that quality (0..100), its
    // transparency lost; none when it cannot be encoded.
    static std::optional<std::string> EncodeJpeg(const Sprite& sprite, int quality);
    // The picture in the file at `path`, scaled down (never up) so that neither
    // side exceeds maxSide; null with `error` saying why when it cannot be read.
    static std::shared_ptr<Sprite> LoadScaled(const std::string& path, int maxSide, std::string& error);
    // `sprite` scaled down so that neither side exceeds maxSide; the same sprite
    // when it already fits.
    static std::shared_ptr<Sprite> ScaledToFit(std::shared_ptr<Sprite> sprite, int maxSide);
};

}  // namespace engine
