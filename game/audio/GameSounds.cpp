#include "game/audio/GameSounds.h"

#include "game/audio/MusicRecipes.h"
#include "game/audio/SoundRecipes.h"

const engine::ClipLibrary& GameSounds::Library() {
    static const engine::ClipLibrary library = [] {
        engine::ClipLibrary made;
        for (engine::AudioClip& clip : SoundRecipes::Effects()) made.Add(std::move(clip));
        for (engine::AudioClip& clip : MusicRecipes::Loops()) made.Add(std::move(clip));
        return made;
    }();
    return library;
}
