#pragma once

#include "server/math/MachineModel.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace slotserver::math {

// Reads a machine's own parameters from its model's "features" object; every
// failure throws ModelError naming the file and the field.
class ModelFeatures {
public:
    explicit ModelFeatures(const MachineModel& model);

    int Int(const char* name, int min, int max) const;
    std::vector<int> IntList(const char* name, int min, int max, size_t minSize, size_t maxSize) const;

    // The model's pay row of `icon`, which must exist.
    const std::vector<int>& PayRow(int icon) const;
    void RequireMode(std::string_view mode) const;
    void RequireRows(const std::vector<int>& rows, const char* what) const;
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

private:
    const MachineModel& _model;
    nlohmann::json _features;
};

}  // namespace slotserver::math
