/*
 * Runs the load on a thread of its own, or wraps a finished catalogue in a future that is already
 * fulfilled, so Get treats both alike.
 */
#include "server/math/PendingCatalog.h"

#include <utility>

namespace slotserver::math {

PendingCatalog::PendingCatalog(const std::filesystem::path& modelsFolder)
    : _catalog(std::async(std::launch::async, [modelsFolder] { return MachineCatalog::Load(modelsFolder); }).share()) {}

PendingCatalog::PendingCatalog(MachineCatalog made) {
    std::promise<MachineCatalog> ready;
    ready.set_value(std::move(made));
    _catalog = ready.get_future().share();
}

const MachineCatalog& PendingCatalog::Get() const { return _catalog.get(); }

}  // namespace slotserver::math
