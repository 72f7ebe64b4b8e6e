#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace slotserver {

// Work tokens the database has already vouched for, so that a request need not
// open a read transaction only to learn whose token it carries. An entry keeps
// the token's expiry, which is checked as before. A change that ends or moves
// sessions (a refresh, a merge) forgets the account's entries once it has
// committed, and a lookup that overlapped such a change is not remembered: it
// may have read the sessions from before it. Only this process's changes are
// seen: over a database that other server processes share, where a refresh
// elsewhere must be refused here at once, the cache is off and remembers
// nothing.
class WorkTokenCache {
public:
    explicit WorkTokenCache(bool enabled = true) : _enabled(enabled) {}

    struct Entry {
        int64_t accountId = 0;
        int64_t expires = 0;
    };

    std::optional<Entry> Find(const std::string& workHash) const;
    // Taken before reading the database and handed back to Remember.
    uint64_t Generation() const;
    void Remember(const std::string& workHash, Entry entry, uint64_t generation);
    void ForgetAccount(int64_t accountId);

private:
    // A bound on memory: past it the cache starts again from empty.
    static constexpr std::size_t MAX_ENTRIES = 65536;

    const bool _enabled;
    mutable std::mutex _mutex;
    std::unordered_map<std::string, Entry> _entries;
    uint64_t _generation = 0;
};

}  // namespace slotserver
