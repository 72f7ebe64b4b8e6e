#pragma once

#include <filesystem>
#include <future>

#include "server/math/MachineCatalog.h"

namespace slotserver::math {

// The machine catalogue while it is being made: making the machines' reel
// tables takes a good part of a server's start, so a server listens while
// they are made on a thread of their own, and whatever needs a machine waits
// for them.
class PendingCatalog {
public:
    // Begins loading the folder's models (MachineCatalog::Load).
    explicit PendingCatalog(const std::filesystem::path& modelsFolder);
    // A catalogue made already.
    explicit PendingCatalog(MachineCatalog made);

    // Waits until the machines are made; throws what loading them threw
    // (ModelError naming the file), each time it is asked.
    const MachineCatalog& Get() const;

private:
    std::shared_future<MachineCatalog> _catalog;
};

}  // namespace slotserver::math
