#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

struct SlotsData;

// Where the start-up leaves for once the player and the slot list are in.
class FirstScene {
public:
    static constexpr const char* LOBBY = "Lobby";
    static constexpr const char* FALLBACK_MACHINE = "AFRICA";

    // Picks an index in [0, count).
    using PickIndex = std::function<std::size_t(std::size_t count)>;

    struct Choice {
        std::string scene;
        // Through the scene controller's loading screen; the lobby of a
        // returning player is loaded plainly.
        bool withLoadingScreen = false;
        // The first-slot analytics event's name, when one is reported.
        std::optional<std::string> firstSlot;
        // Why the random machine could not be picked (logged by the caller).
        std::optional<std::string> failure;
    };

    // The machine of an unfinished bonus game, by its kind name; none when
    // there is none, or (logged) when the list does not know its id.
    static std::optional<std::string> UnfinishedBonusScene(std::optional<int> unFinishedBonusSlotId,
                                                           const SlotsData& slots);

    // A returning player goes to the lobby. A brand-new one goes to an active
    // machine their level opens, picked at random, reported by its kind name
    // (a machine of a higher level would refuse every spin); failing that, to
    // FALLBACK_MACHINE, reported by that machine's id in the list (nothing is
    // reported when the list has no "Africa" either).
    static Choice Choose(bool newUserFirstGame, const SlotsData& slots, int playerLevel, const PickIndex& pick);

private:
    static Choice Fallback(const SlotsData& slots, std::string failure);
};
