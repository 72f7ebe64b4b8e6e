#pragma once

#include "server/math/Random.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace slotserver::math {

inline constexpr int MAX_MASKS = 24;

enum class Mask : uint8_t { Wild = 0, Moretta = 1, Bauta = 2 };

// One mask-picking round: the mask and the points (multiples of the bet)
// behind each button, the buttons the taps reveal in order, and the win.
struct MaskRound {
    int buttons = 0;
    std::array<Mask, MAX_MASKS> masks{};
    std::array<int, MAX_MASKS> costs{};
    std::array<uint8_t, MAX_MASKS> sequence{};
    int length = 0;  // entries of sequence in use
    int pairs = 0;  // extra taps won by moretta-bauta pairs
    int64_t win = 0;
};

// The Carnival mask game. Its buttons hide the model's masks and points, each
// shuffled on its own. The player starts with `startTaps`; a moretta or a bauta
// enters the tray's left place and pushes the mask there to the right place
// (dropping the right one), and a tray holding one moretta and one bauta wins
// one more tap. Wilds leave the tray alone. Everything is decided up front.
class CarnivalMaskGame {
public:
    // Throws ModelError when the taps could outlast the buttons.
    CarnivalMaskGame(const std::array<int, 3>& maskCounts, std::vector<int> costs, int startTaps,
                     const std::string& fileName);

    void Play(Random& random, int bet, MaskRound& round) const;

private:
    std::vector<Mask> _masks;
    std::vector<int> _costs;
    int _startTaps = 3;
};

}  // namespace slotserver::math
