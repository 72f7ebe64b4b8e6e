/*
 * Gathers the effects, then the music loops, into one library that every caller shares.
 */
#include "game/audio/GameSounds.h"

#include "game/audio/MusicRecipes.h"
#include "game/audio/SoundRecipes.h"

std::shared_ptr<const engine::ClipLibrary> GameSounds::Library() {
    // Initialising a function-local static is thread-safe: concurrent first callers wait until the
    // single build is done.
    static const std::shared_ptr<const engine::ClipLibrary> library = [] {
        auto made = std::make_shared<engine::ClipLibrary>();
        for (engine::AudioClip& clip : SoundRecipes::Effects()) made->Add(std::move(clip));
        for (engine::AudioClip& clip : MusicRecipes::Loops()) made->Add(std::move(clip));
        return made;
    }();
    return library;
}
