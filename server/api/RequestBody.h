#pragma once

#include <map>
#include <string>
#include <string_view>

namespace slotserver {

// A request body: a flat JSON object whose members are all strings. Anything
// else is ApiError 400.
class RequestBody {
public:
    static RequestBody Parse(std::string_view text);

    // ApiError 400 when the member is missing.
    const std::string& Required(const std::string& name) const;
    bool Has(const std::string& name) const { return _members.contains(name); }

    // A decimal integer that fills the whole text; ApiError 400 otherwise.
    static int ParseInt(const std::string& text, const char* what);

private:
    std::map<std::string, std::string> _members;
};

}  // namespace slotserver
