#pragma once

#include <string>

namespace slotserver {

// One machine of the slot list, as the settings declare it. A machine is
// playable ("active") only when a model of its type was loaded.
struct MachineEntry {
    int id = 0;
    std::string type;  // kind name: "AFRICA", "VIKINGS", ...
    std::string name;  // display name: "Africa"
    int requiredLevel = 1;
};

}  // namespace slotserver
