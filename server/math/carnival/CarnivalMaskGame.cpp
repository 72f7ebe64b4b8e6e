/*
 * Settles a whole mask-picking round in one call, from the hidden layout to the win. The
 * constructor expands the mask counts into a list and rejects a model whose extra taps could run
 * past the last button. Play has no bound check of its own and relies on that. It reads the
 * members without changing them and leaves its results in the caller's MaskRound.
 */
#include "server/math/carnival/CarnivalMaskGame.h"

#include "server/math/ModelError.h"

#include <algorithm>
#include <utility>

namespace slotserver::math {
namespace {

template <class T>
void Shuffle(T* items, int count, Random& random) {
    // Fisher-Yates from the end: place i swaps with one of the places 0 to i, itself included.
    // Zero or one item takes no draw.
    for (int i = count - 1; i > 0; --i) {
        std::swap(items[i], items[random.Below(static_cast<uint32_t>(i + 1))]);
    }
}

bool IsPair(Mask left, Mask right) {
    return (left == Mask::Moretta && right == Mask::Bauta) || (left == Mask::Bauta && right == Mask::Moretta);
}

}  // namespace

CarnivalMaskGame::CarnivalMaskGame(const std::array<int, 3>& maskCounts, std::vector<int> costs, int startTaps,
                                   const std::string& fileName)
    : _costs(std::move(costs)), _startTaps(startTaps) {
    for (int type = 0; type < 3; ++type) {
        _masks.insert(_masks.end(), static_cast<size_t>(maskCounts[static_cast<size_t>(type)]),
                      static_cast<Mask>(type));
    }
    // Play copies this many masks and costs into arrays of MAX_MASKS entries, so both the limit
    // and the equal sizes matter.
    if (_masks.empty() || _masks.size() > MAX_MASKS || _masks.size() != _costs.size()) {
        throw ModelError(fileName + ": features.maskCosts: one cost per mask, at most " + std::to_string(MAX_MASKS) +
                         " masks");
    }
    // Every pair needs a moretta or a bauta after the first of them, so the
    // taps can never exceed the start plus those masks less one.
    const int mostTaps = _startTaps + std::max(0, maskCounts[1] + maskCounts[2] - 1);
    // With 3 start taps, 2 morettas and 2 bautas the most is 3 + 3 = 6 taps, which needs at least
    // 6 buttons.
    if (mostTaps > static_cast<int>(_masks.size())) {
        throw ModelError(fileName + ": features.masks: pairs could win more taps than there are buttons");
    }
}

void CarnivalMaskGame::Play(Random& random, int bet, MaskRound& round) const {
    round.buttons = static_cast<int>(_masks.size());
    for (int i = 0; i < round.buttons; ++i) {
        round.masks[static_cast<size_t>(i)] = _masks[static_cast<size_t>(i)];
        round.costs[static_cast<size_t>(i)] = _costs[static_cast<size_t>(i)];
        round.sequence[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    }
    // Masks, points and tap order are shuffled apart, so a mask says nothing about the points
    // behind its button.
    Shuffle(round.masks.data(), round.buttons, random);
    Shuffle(round.costs.data(), round.buttons, random);
    Shuffle(round.sequence.data(), round.buttons, random);
    int taps = _startTaps;
    round.length = 0;
    round.pairs = 0;
    int64_t points = 0;
    bool hasLeft = false;
    Mask left = Mask::Wild;
    while (taps > 0) {
        const uint8_t button = round.sequence[static_cast<size_t>(round.length++)];
        --taps;
        points += round.costs[button];
        const Mask mask = round.masks[button];
        // A wild has paid its points and used its tap by now; it only skips the tray.
        if (mask == Mask::Wild) {
            continue;
        }
        // One mask can serve two pairs: moretta, bauta, moretta wins two extra taps. Moretta,
        // wild, bauta still wins one, because the wild did not replace the left mask.
        if (hasLeft && IsPair(mask, left)) {
            ++taps;
            ++round.pairs;
        }
        left = mask;
        hasLeft = true;
    }
    round.win = points * bet;
}

}  // namespace slotserver::math
