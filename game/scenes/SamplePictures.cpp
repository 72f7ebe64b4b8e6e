/*
 * Draws a fixed set of symbol cards, encodes them as image files and stores them for the local
 * gallery. EnsureInDataFolder is the usual entry: it asks the gallery whether the folder already
 * has pictures and calls WriteInto only if it finds none. WriteInto walks the table of samples,
 * and Encoded turns each entry into bytes.
 */
#include "game/scenes/SamplePictures.h"

#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/art/SymbolArt.h"
#include "platform/gallery/LocalGallery.h"

namespace {

// One picture to draw: theme and icon select the symbol, and the ending of the file name decides
// the format.
struct Sample {
    const char* file;
    Theme theme;
    int icon;
    engine::Color backdrop;
};

// One JPEG among the PNGs: the gallery offers both kinds.
constexpr Sample SAMPLES[] = {
    {"lion.png", Theme::Savanna, 1, engine::Color::Rgb(0xF4B350)},
    {"viking.png", Theme::NorthernSea, 1, engine::Color::Rgb(0x5DADE2)},
    {"sisters.jpg", Theme::Seasons, 2, engine::Color::Rgb(0xA9DFBF)},
    {"jester.png", Theme::Carnival, 1, engine::Color::Rgb(0xD2B4DE)},
    {"angel.png", Theme::HeavenHell, 1, engine::Color::Rgb(0xFADBD8)},
    {"mask.png", Theme::Carnival, 3, engine::Color::Rgb(0x85C1E9)},
};

// Gives no value when the encoder fails. Names ending in .jpg become JPEG and all others PNG, so
// lion.png takes the last line.
std::optional<std::string> Encoded(const Sample& sample) {
    const std::shared_ptr<engine::Sprite> picture =
        SymbolArt::Card(sample.theme, sample.icon, SamplePictures::SIDE, sample.backdrop);
    const std::string file = sample.file;
    if (file.ends_with(".jpg")) return engine::ImageCodec::EncodeJpeg(*picture, 90);
    return engine::ImageCodec::EncodePng(*picture);
}

}  // namespace

std::filesystem::path SamplePictures::EnsureInDataFolder() {
    const std::filesystem::path folder = engine::DataFolder::File(FOLDER);
    // A single picture of any image type is enough to skip the writing, so files already there are
    // left alone.
    if (platform::LocalGallery::Pictures(folder, "image/*").empty()) WriteInto(folder);
    return folder;
}

void SamplePictures::WriteInto(const std::filesystem::path& folder) {
    std::string error;
    if (!engine::DataFolder::Create(folder, &error)) {
        engine::Log::Error("The sample pictures have no folder: " + error);
        return;
    }
    for (const Sample& sample : SAMPLES) {
        const std::optional<std::string> bytes = Encoded(sample);
        // A failed picture is logged and the loop goes on to the next.
        if (!bytes || !engine::AtomicFile::Write(folder / sample.file, *bytes, &error))
            engine::Log::Error(std::string("The sample picture ") + sample.file + " was not written: " + error);
    }
}
