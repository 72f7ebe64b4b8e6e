#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Sprite;

// Generated art, made once per key and kept while its screen is shown:
// drawing a card is far too slow to do per frame, and the same card shows
// on many reels.
class ArtCache {
public:
    static std::shared_ptr<Sprite> Get(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& make);
    static std::size_t Size();
    // How many pieces were drawn (not found in the cache) since the start.
    static std::size_t MadeCount();
    static void Clear();
    // Drops the pieces nothing else holds: called when a screen is left, so
    // that the art of screens no longer shown does not pile up, while a
    // screen keeps what it draws again and again.
    static void DropUnused();
};

}  // namespace engine
