#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/slots/core/RespinLogic.h"
#include "game/slots/themes/vikings/StickyCards.h"

// The sticky respins: every card the server holds is laid over its cell of
// the reels, with a landing burst, and stays there from respin to respin
// while the reels spin beneath; the cell's mask (its frame) goes while a card
// covers it. When the respins end or a bonus game opens the cards fade out
// over 1 s and go.
class VikingsRespin : public RespinLogic {
public:
    static constexpr float FADE_SECONDS = 1;
    static constexpr int CELLS = 20;
    // The cells of the masks that stand outside the shorter outer reels.
    static constexpr std::array<int, 2> NO_CELLS{15, 19};
    static constexpr const char* LANDING_TEMPLATE = "VIKINGS/Landing";
    static constexpr int LANDING_SPARKS = 24;

    // One mask per cell of each reel set (index = cell number).
    std::vector<engine::Ref<engine::GameObject>> masks;
    std::vector<engine::Ref<engine::GameObject>> freespinMasks;
    std::vector<engine::Ref<engine::GameObject>> iconsList;
    std::array<engine::Ref<engine::GameObject>, CELLS> iconsArray{};
    std::vector<engine::Ref<engine::GameObject>> maskArray;

    void Show() override;
    void Hide() override;
    void MoveStep() override;
    // A new respin keeps the cards laid: only the end of the respins or a
    // bonus game takes them off.
    void InstaHide() override {}
    bool AtRest() const override { return !_fading; }
    const StickyCards& Cards() const { return _cards; }

private:
    void LayCard(const StickyCards::Laid& laid);
    engine::Routine DestroyAfterFade(std::vector<engine::Ref<engine::GameObject>> icons);

    StickyCards _cards;
    bool _fading = false;
};
