#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/net/records/MergeAccountData.h"
#include "game/services/social/SideData.h"
#include "game/ui/Popup.h"

class SocialTemplates;

// Shown when the social user's account already holds progress of its own:
// both sides' level, coins and gems, and a button to keep each. The first
// press decides; the popup then goes.
class FacebookMergePopup : public Popup {
public:
    static constexpr const char* KEEP_SOCIAL = "KeepSocialAccount";
    static constexpr const char* KEEP_LOCAL = "KeepThisAccount";

    static inline engine::Event<SideData> OnChoseSide;

    void ToFBAcc();
    void ToLocalAcc();
    void SetData(const MergeAccountData& fbData, const MergeAccountData& localData);
    // Removes the popup.
    void Hide() override;

protected:
    void Awake() override;

private:
    friend class SocialTemplates;

    void Choose(SideData side, const char* buttonName);

    engine::Ref<engine::Text> _fbDate;
    engine::Ref<engine::Text> _fbLevel;
    engine::Ref<engine::Text> _fbCoins;
    engine::Ref<engine::Text> _fbCrystals;
    engine::Ref<engine::Button> _fbButton;
    engine::Ref<engine::Text> _localLevel;
    engine::Ref<engine::Text> _localCoins;
    engine::Ref<engine::Text> _localCrystals;
    engine::Ref<engine::Button> _localButton;
    bool _chosen = false;
};
