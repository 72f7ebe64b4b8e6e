/*
 * Loads the machine models from the source folder, spins the requested one at its first listed bet
 * with a seeded random stream, and packs the results as JSON.
 */
#include "tests/support/ModelAnswers.h"

#include <stdexcept>

#include "server/math/MachineCatalog.h"
#include "tests/support/TestFolders.h"

namespace testsupport {

ModelAnswer ModelAnswers::Forced(std::string_view type, slotserver::math::Feature feature, std::uint64_t seed,
                                 bool following) {
    const auto catalog = slotserver::math::MachineCatalog::Load(SourceDir() / "assets" / "models");
    const slotserver::math::Machine* machine = catalog.Find(type);
    if (!machine) throw std::runtime_error("no model of " + std::string(type));
    slotserver::math::Random random(seed);
    const int bet = machine->Model().bets.front();
    slotserver::math::SpinOutput spin = machine->Spin({bet, "", feature}, random);
    // Continues from the first spin's state and the same random stream, with no feature forced.
    if (following) spin = machine->Spin({bet, spin.state, std::nullopt}, random);
    return {machine->SlotDtoJson(1, std::string(type)), spin.resultJson, spin.nextMode};
}

}  // namespace testsupport
