#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vec2.h"
#include "engine/routines/RoutineHandle.h"
#include "game/slots/core/ReelMotion.h"
#include "game/slots/core/SlotEnums.h"

// One reel: a masked column whose holder (the object's first child) carries
// two strips of icons, the real strip that shows the result and the fake
// strip that keeps the column full while it moves. Icons are objects named by
// their decimal id; a stop re-dresses the real strip's icons in place with
// the server's strip from the offset on, so a spin creates no objects.
class Reel : public engine::Component {
public:
    // Gives an icon object the look (and the name) of an icon id.
    using Dress = std::function<void(engine::GameObject& icon, int id)>;

    static constexpr float BOUNCE = 12;  // holder units, up at the start and down at the stop
    static constexpr float BOUNCE_SECONDS = 0.2f;
    static constexpr float STOP_WAIT_SECONDS = 0.5f;
    static constexpr float STOP_SETTLE_SECONDS = 0.2f;

    // Raised with the reel's index after its visible icons were replaced.
    engine::Event<int> OnUpdateIcons;
    // Raised with the reel's index in the step the reel comes to rest, so
    // whoever waits for it acts in that same step.
    engine::Event<int> OnRest;

    float cardDefaultSize = 100;
    float sizeCoef = 1;
    float speed = 3000;
    // The strips of standard and free spins, and of respins, as icon ids.
    std::vector<int> virtualImages;
    std::vector<int> virtualImagesRespins;
    engine::Ref<engine::GameObject> cardHandler;
    Dress dress;
    // Plays the stop sound; none in tests.
    std::function<void()> onStopSound;

    int QuantityViewIcons() const { return _quantityViewIcons; }
    void SetQuantityViewIcons(int count) { _quantityViewIcons = count; }
    // The reel's place among its set's reels, 0 to n - 1, set by the controller.
    int ReelIndex() const { return _reelIndex; }
    void SetReelIndex(int index) { _reelIndex = index; }
    bool Spin() const { return _spin; }
    bool Stopping() const { return _motion && _motion->Stopping(); }
    float Pitch() const { return cardDefaultSize * sizeCoef; }

    // Builds both strips from the first `imagesCount` entries of the strip.
    void SetupStartPositions(int maxViewIcons, int imagesCount);
    // Shows the strip of `type` from `index` on in the real strip.
    void UpdateIcons(int index, SlotType type);
    // Re-dresses icon `iconIndex` of the reel (0 .. view - 1 is the view).
    void ChangeIconTo(int cardName, int iconIndex);
    void StartSpin();
    // The stop sequence: a wait, the result filled in, a settle, then the reel may rest.
    void StopSpinAtPosition(int index, SlotType type);
    // Fades the view's icons of rows `from` to `to` out over `duration`
    // seconds (at once for 0), as a tall picture covers them.
    void HideCards(int from, int to, float duration);
    // Fades every hidden icon of the reel back in.
    void ShowAllCards(float duration);
    // The ids of the view, top row first.
    std::vector<int> ViewIds() const;
    // The view's icon objects, top row first.
    engine::GameObject* ViewIcon(int row) const;
    // Game seconds the last stop took, from its beginning to the end of the bounce.
    double LastStopSeconds() const { return _lastStopSeconds; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine Motion();
    engine::Routine StopSequence(int index, SlotType type);
    void Bounce(float by);
    void PlaceStrips();
    static float SlotHeight(int index);
    engine::GameObject& AddIcon(engine::GameObject& strip, int index, int id);
    // Dresses an icon anew from a clean state: what a feature changed on it
    // or on its children (scale, a tall picture's fill, a fade, a running
    // tween) is undone first.
    void Redress(engine::GameObject& icon, int id);
    static void ResetLook(engine::GameObject& object);
    static void FadeIcon(engine::GameObject& icon, float alpha, float duration);

    engine::Ref<engine::GameObject> _iconContainer;
    engine::Ref<engine::GameObject> _fakeIconContainer;
    // The real strip's icons, then the fake strip's.
    std::vector<engine::Ref<engine::GameObject>> _imagesInGame;
    int _quantityViewIcons = 3;
    int _reelIndex = 0;
    int _imagesCount = 0;
    engine::Vec3 _cardHolderDefaultPos;
    std::optional<ReelMotion> _motion;
    std::optional<engine::RoutineHandle> _motionRoutine;
    bool _spin = false;
    double _stopBegan = 0;
    double _lastStopSeconds = 0;
};
