#pragma once

#include "server/math/Machine.h"
#include "server/math/ModelError.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace slotserver::math {

// Every machine that has a model file, loaded once at start.
class MachineCatalog {
public:
    // Reads and validates every <type>.json in the folder (file name lower case, e.g. africa.json).
    // Throws ModelError (derives std::runtime_error) whose what() names the file and the offending field,
    // e.g. "africa.json: reels.STANDARD[2]: empty strip".
    static MachineCatalog Load(const std::filesystem::path& modelsFolder);
    const Machine* Find(std::string_view type) const;  // nullptr when no model of that kind
    std::vector<std::string> Types() const;

    // Builds the machine of a model's kind; throws ModelError for a kind without rules.
    static std::unique_ptr<Machine> Create(MachineModel model);

private:
    std::vector<std::unique_ptr<Machine>> _machines;
};

}  // namespace slotserver::math
