/*
 * Offers the pictures of a folder through a chooser drawn elsewhere. PickImage lists the files,
 * makes a thumbnail of each, and gives the presenter a callback that turns the chosen index back
 * into a path. Thumbnails and the full picture go through the same scaled loader, differing only
 * in the size limit.
 */
#include "platform/gallery/LocalGallery.h"

#include <algorithm>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"

namespace platform {

namespace {

// Changes ASCII letters only, whatever the locale: 'A' is 65 and becomes 97, 'a'. Other bytes,
// such as those of UTF-8 names, pass unchanged.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

// Judges by the extension, not the content: "Photo.JPG" counts as image/jpeg. A MIME type other
// than the three named here matches nothing.
bool OfType(const std::filesystem::path& file, const std::string& mimeType) {
    const std::string extension = Lower(file.extension().string());
    const bool png = extension == ".png";
    const bool jpeg = extension == ".jpg" || extension == ".jpeg";
    if (mimeType == "image/png") return png;
    if (mimeType == "image/jpeg") return jpeg;
    return mimeType == "image/*" && (png || jpeg);
}

}  // namespace

LocalGallery::LocalGallery(Options options, Presenter presenter)
    : _options(std::move(options)), _presenter(std::move(presenter)) {}

std::vector<std::filesystem::path> LocalGallery::Pictures(const std::filesystem::path& folder,
                                                          const std::string& mimeType) {
    std::vector<std::filesystem::path> pictures;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return pictures;
    for (const auto& entry : entries) {
        std::error_code kind;
        // With an error code, an entry whose kind cannot be read counts as not regular and is
        // skipped instead of throwing.
        if (entry.is_regular_file(kind) && OfType(entry.path(), mimeType)) pictures.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting has to come before the cut: of 12 pictures the
    // first 9 by name remain, the same ones each time. The comparison is case-sensitive, so
    // "B.png" precedes "a.png".
    std::sort(pictures.begin(), pictures.end());
    if (pictures.size() > MAX_OFFERED) pictures.resize(MAX_OFFERED);
    return pictures;
}

GalleryPermission LocalGallery::PickImage(const std::string& title, const std::string& mimeType, Picked picked) {
    // A refusal returns before the folder is asked for, and `picked` is not called.
    if (_options.denied) return GalleryPermission::Denied;
    std::vector<Offer> offers;
    const std::filesystem::path folder = _options.folder ? _options.folder() : std::filesystem::path();
    for (const std::filesystem::path& file : Pictures(folder, mimeType)) {
        // The reason is dropped on purpose of the offer: an unreadable file is still listed, with
        // a null thumbnail.
        std::string error;
        offers.push_back({file.string(), file.filename().string(),
                          engine::ImageCodec::LoadScaled(file.string(), _options.thumbnailSide, error)});
    }
    // The callback keeps its own copy of the paths, because the chooser may answer after this
    // method has returned and `offers` is gone.
    std::vector<std::string> paths;
    for (const Offer& offer : offers) paths.push_back(offer.path);
    if (!_presenter) {
        if (picked) picked(std::nullopt);
        return GalleryPermission::Granted;
    }
    _presenter(title, offers, [paths = std::move(paths), picked = std::move(picked)](std::optional<std::size_t> index) {
        if (!picked) return;
        // An index past the end counts as a cancel: with three offers, 3 gives none.
        if (index && *index < paths.size())
            picked(paths[*index]);
        else
            picked(std::nullopt);
    });
    return GalleryPermission::Granted;
}

std::shared_ptr<engine::Sprite> LocalGallery::LoadImageAtPath(const std::string& path, int maxSize,
                                                              std::string& error) {
    return engine::ImageCodec::LoadScaled(path, maxSize, error);
}

void LocalGallery::OpenSettings() {
    ++_settingsOpened;
    engine::Log::Info("Gallery: the application's settings page would open here");
}

}  // namespace platform
