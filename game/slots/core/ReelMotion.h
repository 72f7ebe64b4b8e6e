#pragma once

// The travel of one reel's two strips, in units of the icon pitch. The real
// strip (the icons that show the result) rests at height 0; the fake strip
// (filler that keeps the reel full while it moves) parks directly above it.
// Both run downwards; a strip that reaches the lowest point moves up by the
// length of both strips, so the icons stay one pitch apart at any step.
// Once told to stop, the real strip comes to rest only on its way down to 0,
// so a reel stopped while its real strip is below 0 first runs it round.
class ReelMotion {
public:
    // `imagesCount` icons per reel, half in each strip; the view is
    // `viewIcons` high.
    ReelMotion(int imagesCount, int viewIcons);

    void Start();
    // The reel may come to rest at its next pass.
    void SetStopping() { _stopping = true; }
    // Moves by `distance` pitches; true in the step the reel comes to rest.
    bool Step(float distance);

    bool Moving() const { return _moving; }
    bool Stopping() const { return _stopping; }
    float RealHeight() const { return _real; }
    float FakeHeight() const { return _fake; }
    float ParkedHeight() const { return _parked; }
    float LowestHeight() const { return _target; }
    float TopHeight() const { return _top; }

private:
    static float LoopOf(int imagesCount);
    static bool Near(float a, float b);
    void Wrap(float& height) const;

    float _parked;
    float _target;
    float _top;
    float _real = 0;
    float _fake;
    bool _moving = false;
    bool _stopping = false;
};
