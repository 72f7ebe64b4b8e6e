#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Sprite;

// Generated art, made once per key and kept for the run: drawing a card is
// far too slow to do per frame, and the same card shows on many reels.
class ArtCache {
public:
    static std::shared_ptr<Sprite> Get(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& make);
    static std::size_t Size();
    // How many pieces were drawn (not found in the cache) since the start.
    static std::size_t MadeCount();
    static void Clear();
};

}  // namespace engine
