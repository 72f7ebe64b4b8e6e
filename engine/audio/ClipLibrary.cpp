/*
 * Stores clips in a vector and looks them up by a linear name search.
 */
#include "engine/audio/ClipLibrary.h"

#include <algorithm>

namespace engine {

void ClipLibrary::Add(AudioClip clip) { _clips.push_back(std::move(clip)); }

// The first match wins; a later Add may reallocate and invalidate the returned pointer.
const AudioClip* ClipLibrary::Find(std::string_view name) const {
    const auto found = std::find_if(_clips.begin(), _clips.end(), [&](const AudioClip& c) { return c.name == name; });
    return found != _clips.end() ? &*found : nullptr;
}

}  // namespace engine
