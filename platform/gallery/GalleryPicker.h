#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}

namespace platform {

// What the player allowed when the gallery was asked for.
enum class GalleryPermission { Denied = 0, Granted = 1 };

// The device's picture gallery: a picker for one image, and a loader for the
// file it returns.
class GalleryPicker {
public:
    // The picked file's path, or none when the player cancelled.
    using Picked = std::function<void(const std::optional<std::string>& path)>;

    virtual ~GalleryPicker() = default;

    // Opens the picker with a title, offering the files of a MIME type
    // ("image/*" for any picture). The permission comes back at once; when it
    // is granted, `picked` is called later on the main thread.
    virtual GalleryPermission PickImage(const std::string& title, const std::string& mimeType, Picked picked) = 0;
    // The picture at `path`, scaled down so that neither side exceeds maxSize;
    // null with `error` saying why when it cannot be read.
    virtual std::shared_ptr<engine::Sprite> LoadImageAtPath(const std::string& path, int maxSize,
                                                            std::string& error) = 0;
    // Whether the application's own settings page (where a denied permission is
    // given back) can be opened, and opening it.
    virtual bool CanOpenSettings() const = 0;
    virtual void OpenSettings() = 0;
};

}  // namespace platform
