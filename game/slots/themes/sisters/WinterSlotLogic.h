#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "game/slots/core/ReelController.h"
#include "game/slots/core/SlotLogic.h"
#include "game/slots/themes/sisters/Season.h"
#include "game/slots/themes/sisters/SummerWinterGirl.h"

// The sister reveal: on each reel the server names, the first row showing
// the season's sister card grows into a sister over the whole reel while
// the reel's icons fade; the logic is ready once the last has grown. The
// sisters stay until the next spin starts, and the season's background
// fades in behind them.
class WinterSlotLogic : public SlotLogic {
public:
    static constexpr const char* TEMPLATE = "Sisters/";
    static constexpr const char* CARD_NAME = "GIRL CARD";
    static constexpr float HIDE_ICONS_SECONDS = 0.5f;
    static constexpr float SLIDE_OUT_X = -170;
    static constexpr float SLIDE_OUT_SECONDS = 1;
    static constexpr float SHOW_ICONS_SECONDS = 0.2f;
    static constexpr float BACKGROUND_SECONDS = 3;

    std::vector<engine::Ref<SummerWinterGirl>> _girlCard;
    engine::Ref<engine::Image> summerBack;
    engine::Ref<engine::Image> winterBack;
    bool _standardReel = true;
    engine::Ref<ReelController> reelController;
    // Icon rows of a reel, in the reel's own pixels.
    float cell = 150;

    void StartLogic() override;
    void Hide() override;
    void FastHide() override;
    void SpecialLogic() override;

    // The season's background faded in over BACKGROUND_SECONDS (at once for 0).
    void ChangeBackground(bool playSound, float seconds = BACKGROUND_SECONDS);
    bool Shown() const { return !_girlCard.empty(); }
    bool Growing() const;

protected:
    // Nothing to wait for until a spin's result brings a sister.
    void Awake() override { ready = true; }

private:
    std::vector<Reel*> Reels(bool standard) const;
    // The sister grown on `reel` at its first row showing `card`; false when none shows it.
    bool Reveal(Reel& reel, int card);
    void DestroyCards();
};
