#pragma once

#include "game/ui/BaseUI.h"

// The start scene's UI root: it shows popups and the overlay; the start
// scene shows no balances, so it has nothing to redraw.
class InitUI : public BaseUI<InitUI> {
protected:
    void OnUpdateData() override {}
};
