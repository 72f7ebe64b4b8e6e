#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The clips the game can play, found by name.
class ClipLibrary {
public:
    void Add(AudioClip clip);
    const AudioClip* Find(std::string_view name) const;
    const std::vector<AudioClip>& All() const { return _clips; }

private:
    std::vector<AudioClip> _clips;
};

}  // namespace engine
