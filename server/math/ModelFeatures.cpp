/*
 * Turns the text of a model's "features" object into checked values, and tests the model's pays,
 * reels and rows against what a machine needs. The text is parsed once, on construction, and the
 * named parameters are looked up in that parsed copy. Every check that does not hold ends in Fail,
 * which throws, so a caller can use a returned value without testing it.
 */
#include "server/math/ModelFeatures.h"

#include "server/math/ModelError.h"

namespace slotserver::math {

ModelFeatures::ModelFeatures(const MachineModel& model)
    : _model(model), _features(nlohmann::json::parse(model.featuresJson)) {}

void ModelFeatures::Fail(const std::string& field, const std::string& problem) const {
    throw ModelError(_model.fileName + ": " + field + ": " + problem);
}

int ModelFeatures::Int(const char* name, int min, int max) const {
    const auto found = _features.find(name);
    // A number written as 5.0 is held as floating point and refused here.
    if (found == _features.end() || !found->is_number_integer()) {
        Fail(std::string("features.") + name, "missing or not a whole number");
    }
    // Read as 64 bits so that the range test sees the full value: 4294967301 cut to an int first
    // would become 5 and could pass.
    const auto value = found->get<int64_t>();
    if (value < min || value > max) {
        Fail(std::string("features.") + name,
             std::to_string(value) + " outside " + std::to_string(min) + ".." + std::to_string(max));
    }
    return static_cast<int>(value);
}

std::vector<int> ModelFeatures::IntList(const char* name, int min, int max, size_t minSize, size_t maxSize) const {
    const std::string field = std::string("features.") + name;
    const auto found = _features.find(name);
    if (found == _features.end() || !found->is_array() || found->size() < minSize || found->size() > maxSize) {
        Fail(field,
             "missing or not a list of " + std::to_string(minSize) + " to " + std::to_string(maxSize) +
                 " whole numbers");
    }
    std::vector<int> values;
    for (const auto& item : *found) {
        if (!item.is_number_integer() || item.get<int64_t>() < min || item.get<int64_t>() > max) {
            Fail(field, "an entry outside " + std::to_string(min) + ".." + std::to_string(max));
        }
        values.push_back(item.get<int>());
    }
    return values;
}

const std::vector<int>& ModelFeatures::PayRow(int icon) const {
    const auto row = _model.pays.find(icon);
    if (row == _model.pays.end()) {
        Fail("pays." + std::to_string(icon), "missing");
    }
    // The reference points into the model's own map and lives no longer than that entry.
    return row->second;
}

void ModelFeatures::RequireMode(std::string_view mode) const {
    if (!_model.reels.contains(std::string(mode))) {
        Fail("reels." + std::string(mode), "missing");
    }
}

void ModelFeatures::RequireRows(const std::vector<int>& rows, const char* what) const {
    if (_model.rows != rows) {
        Fail("rows", std::string("the machine plays ") + what);
    }
}

}  // namespace slotserver::math
