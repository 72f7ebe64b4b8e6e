#pragma once

#include <string>
#include <string_view>

// The keys of the current machine's reel sets in its slot record's reelsMap,
// built from the record's type ("AFRICA" gives "AFRICA_STANDARD").
class SlotsNames {
public:
    static std::string STANDARD();
    static std::string FREESPIN();
    static std::string RESPIN();
    static std::string BONUS();

    // The key of a reel set of the given type: type + suffix.
    static std::string Key(std::string_view type, std::string_view suffix);

private:
    static std::string OfCurrent(std::string_view suffix);
};
