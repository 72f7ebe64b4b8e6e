#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/slots/core/BonusGame.h"
#include "game/slots/themes/carnival/MaskPicks.h"

namespace engine {
class Sprite;
}

// Carnival's mask game: a board of face-down buttons, three taps, each
// revealing the server's next mask and its points. A moretta or bauta flies
// into the two-place tray; a moretta and a bauta there win one more tap. The
// total is counted up as the points land; the win credited is the server's
// bonusWin.
class CarnivalBonusGame : public BonusGame {
public:
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float REVEAL_PAUSE_SECONDS = 1;
    static constexpr float FLY_SECONDS = 1;
    static constexpr float WILD_SECONDS = 4;
    static constexpr float END_SECONDS = 2;
    static constexpr engine::Vec2 BUTTON_SIZE{150, 150};
    static constexpr engine::Vec2 OPEN_BUTTON_SIZE{190, 190};
    static constexpr engine::Vec2 TRAY_MASK_SIZE{150, 150};
    static constexpr engine::Color POINTS_COLOR{251 / 255.0f, 26 / 255.0f, 2 / 255.0f, 1};

    engine::Ref<engine::GameObject> uiBonusGame;
    // Its children are the buttons, each with the wild's animation as its
    // first child and the points label under its second.
    engine::Ref<engine::GameObject> buttonsContainer;
    engine::Ref<engine::Text> textWin;
    engine::Ref<engine::Text> textTapsCounter;
    engine::Ref<engine::Text> tempTextWin;
    // The parent of the glow masks in the tray, and the tray's two places.
    engine::Ref<engine::GameObject> bottomContainer;
    engine::Ref<engine::GameObject> leftPlace;
    engine::Ref<engine::GameObject> rightPlace;
    engine::Ref<engine::Image> colorStone;
    engine::Ref<engine::Image> glowColorStone;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::ParticleEmitter> tinySparkle;
    engine::Ref<engine::ParticleEmitter> leftTrace;
    engine::Ref<engine::ParticleEmitter> rightTrace;
    engine::Ref<engine::GameObject> tapsPoint;
    engine::Ref<engine::GameObject> plusOne;

    void Awake() override;
    void SetupGame() override;
    void Open() override;
    void Close() override;

    // The face of a mask the server sent; none, with "Wrong id mask!", for an unknown one.
    static std::shared_ptr<engine::Sprite> GetButtonMaskByID(int id);
    void Tap(engine::GameObject& button);

    const MaskPicks* Picks() const { return _picks ? &*_picks : nullptr; }
    bool Interactable() const { return _interactableGame; }
    bool Ending() const { return _ending; }

private:
    struct TrayMask {
        engine::Ref<engine::GameObject> glow;
        TypeMask mask;
    };

    engine::Routine Reveal(engine::Ref<engine::GameObject> button, MaskPicks::Pick pick);
    engine::Routine FlyToLeft(engine::Ref<engine::GameObject> glow, TypeMask mask);
    engine::Routine FlyingPoints(engine::Vec2 from, std::int64_t points);
    engine::Routine PairReward();
    engine::Routine WildAnimation(engine::Ref<engine::GameObject> wild);
    engine::Routine End();
    void OnFinishTap(bool checkPair);
    void ShowPoints(engine::GameObject& button, std::int64_t points);
    engine::GameObject& CreateGlowImage(TypeMask mask, engine::Vec2 world);
    void UpdateDecor(const BottomPanel& tray);
    void StopWildAnimation();
    void ShowTaps();
    void ResetBoard();
    void HideEffects();
    void ParkPlusOne();

    std::optional<MaskPicks> _picks;
    bool _interactableGame = false;
    bool _ending = false;
    std::int64_t _winValue = 0;
    std::optional<TrayMask> _leftMask;
    std::optional<TrayMask> _rightMask;
    std::vector<engine::Ref<engine::Text>> _staticMaskPoints;
    engine::Vec3 _plusOneHome;
    engine::Ref<engine::GameObject> _wildAnimGO;
    engine::RoutineHandle _wildAnimation;
    engine::RoutineHandle _winValueAnimation;
};
