#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Sprite;

// Generated art, made once per key and kept while it is used and a while
// after: drawing a card is far too slow to do per frame, and the same card
// shows on many reels.
class ArtCache {
public:
    static std::shared_ptr<Sprite> Get(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& make);
    static std::size_t Size();
    // How many pieces were drawn (not found in the cache) since the start.
    static std::size_t MadeCount();
    static void Clear();
    // Drops the pieces nothing else holds, the longest unasked first, until
    // those left weigh at most `keptBytes`: called when a screen is left, so
    // that the art of the screens no longer shown does not pile up, while the
    // last ones visited open again without drawing it again.
    static void DropUnused(std::size_t keptBytes);
    // What a scene change keeps of the art nothing holds: about two screens'.
    static constexpr std::size_t KEPT_UNUSED_BYTES = 24u << 20;
};

}  // namespace engine
