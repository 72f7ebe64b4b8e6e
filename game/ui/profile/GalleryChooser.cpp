/*
 * Delivers the player's pick, or none, to the gallery exactly once and removes the card.
 */
#include "game/ui/profile/GalleryChooser.h"

#include "engine/core/GameObject.h"

void GalleryChooser::Choose(std::optional<std::size_t> index) {
    Answer(index);
    engine::GameObject::Destroy(Owner());
}

void GalleryChooser::OnDisable() {
    if (!_chosen) return;
    Answer(std::nullopt);
    engine::GameObject::Destroy(Owner());
}

void GalleryChooser::Answer(std::optional<std::size_t> index) {
    if (!_chosen) return;
    const platform::LocalGallery::Chosen chosen = std::move(_chosen);
    // Cleared before the call, so a disable during or after it finds nothing left to answer.
    _chosen = nullptr;
    chosen(index);
}
