#include "engine/art/ArtCache.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

namespace {

struct Entry {
    std::shared_ptr<Sprite> sprite;
    std::uint64_t lastAsked = 0;  // the store's count of asks when it was last asked for
};

struct Store {
    std::unordered_map<std::string, Entry> entries;
    std::size_t made = 0;
    std::uint64_t asks = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::size_t BytesOf(const Sprite& sprite) {
    return static_cast<std::size_t>(sprite.Width()) * static_cast<std::size_t>(sprite.Height()) * 4;
}

}  // namespace

std::shared_ptr<Sprite> ArtCache::Get(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& make) {
    Store& store = TheStore();
    Entry& entry = store.entries[key];
    entry.lastAsked = ++store.asks;
    if (!entry.sprite) {
        ++store.made;
        entry.sprite = make();
    }
    return entry.sprite;
}

std::size_t ArtCache::Size() { return TheStore().entries.size(); }

std::size_t ArtCache::MadeCount() { return TheStore().made; }

void ArtCache::Clear() { TheStore().entries.clear(); }

void ArtCache::DropUnused(std::size_t keptBytes) {
    Store& store = TheStore();
    std::vector<std::pair<std::uint64_t, const std::string*>> unused;
    std::size_t unusedBytes = 0;
    for (const auto& [key, entry] : store.entries) {
        if (entry.sprite && entry.sprite.use_count() > 1) continue;
        unused.emplace_back(entry.lastAsked, &key);
        if (entry.sprite) unusedBytes += BytesOf(*entry.sprite);
    }
    std::sort(unused.begin(), unused.end());  // the longest unasked first
    for (const auto& [lastAsked, key] : unused) {
        if (unusedBytes <= keptBytes) break;
        const auto found = store.entries.find(*key);
        if (found->second.sprite) unusedBytes -= BytesOf(*found->second.sprite);
        store.entries.erase(found);
    }
}

}  // namespace engine
