#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gallery/GalleryPicker.h"

namespace platform {

// The gallery on this machine: the PNG and JPEG files of one folder, offered
// by a chooser that the program draws (the presenter) with a thumbnail of
// each. The permission is granted unless the options deny it.
class LocalGallery final : public GalleryPicker {
public:
    // The files offered, by name; a bigger folder shows its first ones.
    static constexpr std::size_t MAX_OFFERED = 9;

    struct Offer {
        std::string path;
        std::string name;  // the file's name
        std::shared_ptr<engine::Sprite> thumbnail;  // null when the file cannot be read
    };
    // Called with the index of the offer chosen, or none when the chooser closed without one.
    using Chosen = std::function<void(std::optional<std::size_t> index)>;
    // Shows the offers under a title and calls `chosen` once.
    using Presenter = std::function<void(const std::string& title, const std::vector<Offer>& offers, Chosen chosen)>;

    struct Options {
        // Asked at each pick: the folder may be made at the first one.
        std::function<std::filesystem::path()> folder;
        bool denied = false;  // the player refuses the gallery
        int thumbnailSide = 200;
    };

    LocalGallery(Options options, Presenter presenter);

    // The pictures of `folder` of the MIME type ("image/*", "image/png",
    // "image/jpeg"), by name, at most MAX_OFFERED; none for a missing folder.
    static std::vector<std::filesystem::path> Pictures(const std::filesystem::path& folder,
                                                       const std::string& mimeType);

    GalleryPermission PickImage(const std::string& title, const std::string& mimeType, Picked picked) override;
    std::shared_ptr<engine::Sprite> LoadImageAtPath(const std::string& path, int maxSize, std::string& error) override;
    bool CanOpenSettings() const override { return true; }
    // There is no settings page here: the request is logged and counted.
    void OpenSettings() override;

    int SettingsOpened() const { return _settingsOpened; }

private:
    Options _options;
    Presenter _presenter;
    int _settingsOpened = 0;
};

}  // namespace platform
