#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "game/slots/core/ReelController.h"
#include "game/slots/core/WinCells.h"

class IMachineHost;

// Presents a spin's outcome once the reels have stopped: wakes the bonus and
// free-spin icons that announce a feature, then shows each winning
// combination for two seconds, its icons framed and pulsing along a coloured
// line (one combination's highlight at a time), and hands back to the
// controller (big win, balance). A spin press breaks the presentation.
class LinesController : public engine::Component {
public:
    // How long the highlights stay once a presentation has ended by itself.
    static constexpr float HIGHLIGHT_AFTER_SECONDS = 1;

    engine::Ref<ReelController> reelController;
    // The machine; set by its controller while it lives.
    IMachineHost* host = nullptr;
    // Draws one combination's highlight: the frames on its cells and its line,
    // as children of `parent`. Index i picks the line's colour.
    std::function<void(engine::GameObject& parent, const std::vector<engine::GameObject*>& icons, std::size_t i)>
        winEffect;

    // A machine's step before the combinations show (none by default).
    std::function<void()> beforeCombos;
    // A machine's step for each cell of a combination as it shows.
    std::function<void(const WinCells::Cell& cell, engine::GameObject& icon)> onComboCell;

    bool IsComplete() const { return _isComplete; }
    void ShowCombo();
    void ShowWin();
    void BreakAnimation(bool updateBalance);
    // The highlights now on show.
    std::size_t WinEffectCount() const { return _winEffects.size(); }

private:
    engine::Routine ShowComboCoroutine();
    void WakeFeatureIcons();
    void ShowDefaultCombo(std::size_t i);
    std::vector<Reel*> ComboReels() const;
    void ClearEffects();
    static void Animate(engine::GameObject& icon);

    std::vector<engine::Ref<engine::GameObject>> _winEffects;
    bool _isComplete = true;
    std::optional<engine::RoutineHandle> _presentation;
};
