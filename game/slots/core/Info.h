#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/slots/core/CardCoefes.h"

// A machine's paytable: pages side by side in a row that slides to the page
// chosen, each icon's pays filled in from the slot record. The game is paused
// while it is open.
class Info : public engine::Component {
public:
    std::vector<CardCoefes> coefs;
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> next;
    engine::Ref<engine::Button> previous;
    engine::Ref<engine::GameObject> contentRect;
    std::vector<engine::Ref<engine::GameObject>> dots;
    float snapSpeed = 8;
    float pageWidth = 1080;
    int selectedPanID = 0;

    virtual void Show();
    virtual void Hide();
    void SetPageTo(int index);
    int PanCount() const;

protected:
    void Start() override;
    void Update() override;
    virtual void SetupPans();
    virtual void UpdateButtons(int index);

private:
    void SetupCoefs();
    std::vector<float> _pansPos;
};
