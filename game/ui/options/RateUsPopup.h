#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// Asks the player to rate the game; choosing to rate opens the store page
// and remembers the choice ("ShowRateUsAfterBigWin" = 1).
class RateUsPopup : public engine::Component {
public:
    static constexpr const char* RATED_KEY = "ShowRateUsAfterBigWin";

    std::string _playStoreLink;
    engine::Ref<engine::Button> _rateBtn;
    engine::Ref<engine::Button> _laterBtn;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::GameObject> _popupPanel;
    engine::Ref<engine::GameObject> _background;

    void Show(std::function<void()> OnClose = {});
    void Close();

protected:
    void Start() override;

private:
    void Rate();

    std::function<void()> _onClose;
};
