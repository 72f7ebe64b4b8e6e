/*
 * Forwards the scalar ReadJson overloads to the view's typed reads, which record any error.
 */
#include "engine/json/JsonReaders.h"

namespace engine {

bool ReadJson(const JsonValueView& value, bool& out) { return value.ReadBool(out); }

bool ReadJson(const JsonValueView& value, std::string& out) { return value.ReadText(out); }

bool ReadJson(const JsonValueView& value, double& out) { return value.ReadNumber(out); }

bool ReadJson(const JsonValueView& value, float& out) {
    double wide = 0;
    if (!value.ReadNumber(wide)) return false;
    // Narrowed only after a successful read, so a failure leaves `out` as it was.
    out = static_cast<float>(wide);
    return true;
}

}  // namespace engine
