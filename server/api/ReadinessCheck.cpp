#include "server/api/ReadinessCheck.h"

#include "server/storage/Database.h"
#include "server/storage/StorageError.h"
#include "server/storage/StorageUnavailable.h"

namespace slotserver {

bool ReadinessCheck::Ready() {
    // A probe waits for the database up to its timeout; those asking
    // meanwhile are answered with the last probe's finding.
    std::unique_lock lock(_mutex, std::try_to_lock);
    if (!lock.owns_lock()) return _ready.load();
    const int64_t now = _clock.Now();
    if (!_probed || now != _probedAt) {
        _ready = Probe();
        _probed = true;
        _probedAt = now;
    }
    return _ready;
}

bool ReadinessCheck::Probe() {
    try {
        _db.Read([&] { _db.Prepare("SELECT 1").Run(); });
        return true;
    } catch (const StorageUnavailable&) {
        return false;
    } catch (const StorageError&) {
        return false;
    }
}

}  // namespace slotserver
