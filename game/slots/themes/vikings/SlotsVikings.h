#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "game/net/records/SpinResult.h"
#include "game/slots/core/ModeRules.h"
#include "game/slots/core/Slots.h"

// The Vikings machine: reels of 3, 4, 4, 4 and 3 rows, the sticky respins,
// the ship that turns towards the shield-and-rune game, free-spin indicators
// from the record's pays, and its own order of next modes: the bonus game
// first, then respins, then free spins. The win and the balance are counted
// only when a feature ends.
class SlotsVikings : public Slots {
public:
    static constexpr int FREE_SPIN_ICON = 55;

    // Each indicator's text children, one per count of free-spin icons.
    std::vector<std::vector<engine::Ref<engine::Text>>> FreeSpinIndicators;

    // The bonus game first, then respins, then free spins.
    static ModeRules::Decision NextModeOf(const SpinResult& result);
    // The indicator texts of a pay row for 55: empty where it pays nothing.
    static std::vector<std::string> IndicatorTexts(const std::vector<int>& pays, std::size_t children);

    bool NeedShowRespin() const override;
    bool IsBonusGame() const override;
    void UpdateBalance(std::int64_t customValue) override;
    void UpdateCurrentWin(std::int64_t win, bool isTotalWin) override;

protected:
    std::vector<SlotType> DeclaredModes() const override {
        return {SlotType::Standard, SlotType::FreeSpin, SlotType::Respin};
    }
    void Start() override;
    void OnDestroy() override;
    std::string GetNextMode() override;
    void InitSlot() override;
    engine::Routine ResumeFeatures() override;
    engine::Routine SpinReels(SpinMode spinMode) override;
    engine::Routine FinishSpinCoroutine() override;
    engine::Routine FeatureChecks() override;
    // The ship has turned and the rune game shows no result.
    bool FeaturesAtRest() const override;

private:
    void SetFreespinIndicator();
    // Respins played on the free-spin reels: free spins wait for them.
    bool IsRespinModeOnFreespinReels() const;
};
