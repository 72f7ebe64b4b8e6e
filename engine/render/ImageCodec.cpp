/*
 * Converts between PNG or JPEG bytes and sprites through SDL_image, and shrinks sprites. Decode
 * takes the size and the decoder from the header, checks the limits, and only then lets SDL_image
 * allocate pixels. LoadScaled checks the file's size, reads it, and passes the bytes through
 * Decode and ScaledToFit. Encoding goes the other way, with SDL_image's savers writing to a custom
 * stream that appends to a string.
 */
#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/render/Sprite.h"

namespace engine {

namespace {

struct Header {
    // The format's own decoder: SDL_image's general loader takes a format name
    // only as a hint and hands bytes that another format's signature matches
    // (an SVG document after a JPEG's first bytes) to that format's decoder.
    SDL_Surface* (*load)(SDL_RWops*) = nullptr;
    int width = 0;
    int height = 0;
};

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

// The caller makes sure the bytes exist and that a four-byte value has its top bit clear. The
// unsigned cast keeps bytes from 0x80 up from turning negative: 0x02 0x80 reads as 640.
int BigEndian(std::string_view bytes, std::size_t at, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The width and height of IHDR, the chunk a PNG file must begin with.
std::optional<Header> PngHeader(std::string_view bytes) {
    // Eight signature bytes, a four-byte chunk length and the four-byte type put the width at 16
    // and the height at 20, so 24 bytes are enough.
    if (bytes.size() < 24 || !bytes.starts_with(PNG_SIGNATURE) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    // A set top bit would not fit a positive int.
    if (static_cast<std::uint8_t>(bytes[16]) & 0x80 || static_cast<std::uint8_t>(bytes[20]) & 0x80) return std::nullopt;
    return Header{IMG_LoadPNG_RW, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

bool IsStartOfFrame(std::uint8_t marker) {
    // The three excluded markers fall within the range but do not start a frame, so their bytes
    // must not be read as a size.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG's marker segments up to the first start of frame, which
// carries the picture's height and width.
std::optional<Header> JpegHeader(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<std::uint8_t>(bytes[0]) != 0xFF || static_cast<std::uint8_t>(bytes[1]) != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    // Each pass needs two marker bytes and two length bytes. Every branch that continues moves
    // `at` forward, so the walk ends.
    while (at + 4 <= bytes.size()) {
        if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        // Markers may be padded with extra 0xFF bytes; stepping by one lets the last of them act
        // as the prefix.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to read.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const int length = BigEndian(bytes, at + 2, 2);
        // The length counts its own two bytes but not the marker's, so less than 2 is malformed,
        // and a length of 16 moves `at` by 18.
        if (length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            // Marker, length and one precision byte come first, then height at 5 and width at 7,
            // nine bytes in all.
            if (at + 9 > bytes.size()) return std::nullopt;
            return Header{IMG_LoadJPG_RW, BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

std::optional<Header> ReadHeader(std::string_view bytes) {
    if (auto png = PngHeader(bytes)) return png;
    return JpegHeader(bytes);
}

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }
SurfaceHandle Stretch(SDL_Surface* source, int width, int height) {
    SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (target && SDL_SoftStretchLinear(source, nullptr, target.get(), nullptr) == 0) return target;
    return nullptr;
}

// What `save` writes to a stream (which it closes), gathered into bytes.
std::optional<std::string> Encode(const std::function<int(SDL_RWops*)>& save) {
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return std::nullopt;
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the string, which outlives it because `save` closes the stream
    // before returning.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The closing frees the stream object itself, so Encode must not touch it after `save`.
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    if (save(stream) != 0) return std::nullopt;
    return bytes;
}

}  // namespace

std::shared_ptr<Sprite> ImageCodec::Decode(std::string_view bytes, std::string& error) {
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header) {
        error = "not a PNG or JPEG picture";
        return nullptr;
    }
    if (header->width <= 0 || header->height <= 0) {
        error = "the picture has no pixels";
        return nullptr;
    }
    // Both limits matter: 8192x4096 is exactly MAX_PIXELS and passes, while 8192x8192 has legal
    // sides but twice the pixels. The product is taken in long long.
    if (header->width > MAX_SIDE || header->height > MAX_SIDE ||
        static_cast<long long>(header->width) * header->height > MAX_PIXELS) {
        error = "a picture of " + SizeText(header->width, header->height) + " pixels is too large";
        return nullptr;
    }
    // The stream reads straight from `bytes` without copying. The decoder leaves it open, so it is
    // closed here whether or not decoding worked.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfaceHandle surface(header->load(stream));
    SDL_RWclose(stream);
    if (!surface) {
        error = std::string("cannot decode the picture: ") + IMG_GetError();
        return nullptr;
    }
    return std::make_shared<Sprite>(std::move(surface));
}

std::optional<std::string> ImageCodec::EncodePng(const Sprite& sprite) {
    // The final 1 tells SDL_image to close the stream, which Encode relies on to free it.
    return Encode([&sprite](SDL_RWops* stream) { return IMG_SavePNG_RW(sprite.Surface(), stream, 1); });
}

std::optional<std::string> ImageCodec::EncodeJpeg(const Sprite& sprite, int quality) {
    return Encode(
        [&sprite, quality](SDL_RWops* stream) { return IMG_SaveJPG_RW(sprite.Surface(), stream, 1, quality); });
}

std::shared_ptr<Sprite> ImageCodec::LoadScaled(const std::string& path, int maxSide, std::string& error) {
    std::error_code failure;
    // The error_code overload reports a missing file through `failure` instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(path, failure);
    if (failure) {
        error = "cannot read " + path + ": " + failure.message();
        return nullptr;
    }
    if (size > MAX_FILE_BYTES) {
        error = path + " is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes";
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that could not be opened has failed without reaching its end, so it is reported here
    // and not as an unknown format.
    if (!file && !file.eof()) {
        error = "cannot read " + path;
        return nullptr;
    }
    std::shared_ptr<Sprite> picture = Decode(bytes, error);
    if (!picture) return nullptr;
    return ScaledToFit(std::move(picture), maxSide);
}

std::shared_ptr<Sprite> ImageCodec::ScaledToFit(std::shared_ptr<Sprite> sprite, int maxSide) {
    const int longer = std::max(sprite->Width(), sprite->Height());
    // A maxSide of zero or less means no limit.
    if (maxSide <= 0 || longer <= maxSide) return sprite;
    const double scale = static_cast<double>(maxSide) / longer;
    // Adding 0.5 rounds to nearest, and the floor of 1 keeps a very thin picture from losing a
    // side.
    const int width = std::max(1, static_cast<int>(sprite->Width() * scale + 0.5));
    const int height = std::max(1, static_cast<int>(sprite->Height() * scale + 0.5));
    // One linear pass over a large reduction skips most pixels and aliases, so
    // the picture is halved until it is within twice the target first.
    SurfaceHandle current;
    SDL_Surface* source = sprite->Surface();
    // For 4000x3000 and maxSide 500 the target is 500x375, reached by halving through 2000x1500
    // and 1000x750.
    while (source->w >= 2 * width && source->h >= 2 * height) {
        SurfaceHandle half = Stretch(source, source->w / 2, source->h / 2);
        if (!half) return sprite;
        // `source` may point into the surface this assignment frees, so it is set again right
        // after, and the halving must be finished before.
        current = std::move(half);
        source = current.get();
    }
    SurfaceHandle scaled = Stretch(source, width, height);
    if (!scaled) return sprite;
    return std::make_shared<Sprite>(std::move(scaled));
}

}  // namespace engine
