#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/art/Theme.h"
#include "game/slots/core/StopSequence.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
class ReelController;

// What a machine's screen is built from: its look, its reels and the pages
// of its paytable. The machine scene kit lays every machine out from these.
struct MachineValues {
    // The paytable's note on a feature icon.
    struct Note {
        int id = 0;
        std::string text;
    };

    std::string name;  // the scene and template prefix: "AFRICA"
    std::string title;  // shown over the reels: "Africa"
    Theme theme = Theme::Savanna;
    // The rows of each reel, one entry a reel.
    std::vector<int> rowsPerReel{3, 3, 3, 3, 3};
    // The groups of reels in the order they stop; empty stops left to right.
    StopSequence::Groups stopOrder;
    // Icons per reel, both strips: at least twice the tallest reel's rows and two.
    int imagesToShow = 8;
    float cell = 190;
    float reelsTop = 420;
    engine::Color reelBack = engine::Color::Rgb(0x2A160A);
    // The dark and the light wood of panels and bars.
    engine::Color panelTop = engine::Color::Rgb(0x5A2E0E);
    engine::Color panelBottom = engine::Color::Rgb(0x2A1405);
    engine::Color outline = engine::Color::Rgb(0x3A1A05);
    // What a machine adds to an icon after the kit has dressed it (a tall
    // picture on its characters, say); none adds nothing.
    std::function<void(engine::GameObject& icon, int id)> dressMore;
    // The machine's own reel controller, added to the slot area; a plain
    // ReelController when empty.
    std::function<ReelController&(engine::GameObject& area)> addReelController;
    // The picture behind everything, at the canvas's size.
    std::function<std::shared_ptr<engine::Sprite>()> backdrop;
    // The paytable: pages of paying icons (five a page), then the notes page.
    std::vector<std::vector<int>> payPages;
    std::string notesTitle = "FEATURES";
    // The bonus-game popup's line under its title.
    std::string bonusHint = "Pick the lucky cards!";
    std::vector<Note> notes;

    int Reels() const { return static_cast<int>(rowsPerReel.size()); }
    int MostRows() const;
};
