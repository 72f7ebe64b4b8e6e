/*
 * Keeps work token hashes with their account and expiry under one mutex.
 */
#include "server/auth/WorkTokenCache.h"

namespace slotserver {

std::optional<WorkTokenCache::Entry> WorkTokenCache::Find(const std::string& workHash) const {
    std::lock_guard lock(_mutex);
    const auto found = _entries.find(workHash);
    if (found == _entries.end()) return std::nullopt;
    return found->second;
}

uint64_t WorkTokenCache::Generation() const {
    std::lock_guard lock(_mutex);
    return _generation;
}

void WorkTokenCache::Remember(const std::string& workHash, Entry entry, uint64_t generation) {
    if (!_enabled) return;
    std::lock_guard lock(_mutex);
    // Tested under the lock that ForgetAccount holds to raise it, so no outdated entry slips in
    // between.
    if (generation != _generation) return;
    if (_entries.size() >= MAX_ENTRIES) _entries.clear();
    _entries[workHash] = entry;
}

// The generation rises even when nothing was erased, since a lookup may still be under way.
void WorkTokenCache::ForgetAccount(int64_t accountId) {
    std::lock_guard lock(_mutex);
    std::erase_if(_entries, [&](const auto& entry) { return entry.second.accountId == accountId; });
    ++_generation;
}

}  // namespace slotserver
