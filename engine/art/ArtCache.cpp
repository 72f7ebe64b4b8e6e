/*
 * Holds one process-wide map of shared sprites that Get fills on a miss; Clear and DropUnused
 * remove entries but leave the count of makes alone.
 */
#include "engine/art/ArtCache.h"

#include <unordered_map>

#include "engine/render/Sprite.h"

namespace engine {

namespace {

struct Store {
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
    std::size_t made = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

std::shared_ptr<Sprite> ArtCache::Get(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& make) {
    Store& store = TheStore();
    auto found = store.sprites.find(key);
    if (found != store.sprites.end()) return found->second;
    ++store.made;
    // make() runs before the key is inserted, so a throw leaves no entry, though the miss is
    // already counted.
    return store.sprites[key] = make();
}

std::size_t ArtCache::Size() { return TheStore().sprites.size(); }

std::size_t ArtCache::MadeCount() { return TheStore().made; }

void ArtCache::Clear() { TheStore().sprites.clear(); }

void ArtCache::DropUnused() {
    // A count of 1 is the map's own reference.
    std::erase_if(TheStore().sprites, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
