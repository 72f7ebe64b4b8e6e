/*
 * Appends an address to the shared list unless exactly the same string is present.
 */
#include "game/ui/options/ServerChoices.h"

#include <algorithm>

void ServerChoices::Add(const std::string& address) {
    std::vector<std::string>& addresses = Stored();
    if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
}
