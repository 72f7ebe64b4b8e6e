// A machine model file: refusals are ModelErrors.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/FuzzInput.h"
#include "server/math/MachineModel.h"
#include "server/math/ModelError.h"

// Parses the input as a machine model under the name fuzz.json. A ModelError is a normal refusal;
// an unrelated exception escapes and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)slotserver::math::MachineModel::Parse(std::string(fuzzsupport::FuzzInput::Text(data, size)), "fuzz.json");
    } catch (const slotserver::math::ModelError&) {}
    return 0;
}
