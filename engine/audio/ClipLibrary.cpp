#include "engine/audio/ClipLibrary.h"

#include <algorithm>

#include "engine/audio/MusicRecipes.h"
#include "engine/audio/SoundRecipes.h"

namespace engine {

const ClipLibrary& ClipLibrary::BuiltIn() {
    static const ClipLibrary library = [] {
        ClipLibrary made;
        for (AudioClip& clip : SoundRecipes::Effects()) made.Add(std::move(clip));
        for (AudioClip& clip : MusicRecipes::Loops()) made.Add(std::move(clip));
        return made;
    }();
    return library;
}

void ClipLibrary::Add(AudioClip clip) { _clips.push_back(std::move(clip)); }

const AudioClip* ClipLibrary::Find(std::string_view name) const {
    const auto found = std::find_if(_clips.begin(), _clips.end(), [&](const AudioClip& c) { return c.name == name; });
    return found != _clips.end() ? &*found : nullptr;
}

}  // namespace engine
