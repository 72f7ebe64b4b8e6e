#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Component.h"
#include "platform/gallery/LocalGallery.h"

// The card on which the player picks a picture of the local gallery. It
// answers the gallery once: with the picture chosen, or with none when it is
// cancelled, hidden (the window under it closed) or gone with its scene.
class GalleryChooser : public engine::Component {
public:
    static constexpr const char* NAME = "GalleryChooser";

    explicit GalleryChooser(platform::LocalGallery::Chosen chosen) : _chosen(std::move(chosen)) {}

    // Answers and removes the card.
    void Choose(std::optional<std::size_t> index);

protected:
    void OnDisable() override;

private:
    void Answer(std::optional<std::size_t> index);

    platform::LocalGallery::Chosen _chosen;
};
