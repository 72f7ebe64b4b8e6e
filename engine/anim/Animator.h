#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// Stand-in for an authored animator. The template that owns it maps named
// triggers and booleans to clips; game code fires them by name. A trigger
// stays set until the animator takes it at its next frame (ResetTrigger
// withdraws it before that); a boolean plays its clip when it changes. The
// clip drives the owner's scale, rotation, position and graphic colour from
// the pose they had when it started, and gives that pose back when it ends,
// is replaced or stopped, or the animator is disabled.
class Animator : public Component {
public:
    bool useUnscaledTime = false;

    void Map(std::string trigger, Clip clip);
    void MapBool(std::string name, Clip whileTrue, Clip whenFalse = Clip::Stop());

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Plays a clip at once, replacing the one playing.
    void Play(const Clip& clip);
    bool IsPlaying() const { return _playing.has_value(); }
    // Name of the clip playing, "" when none.
    std::string_view PlayingClip() const { return _playing ? std::string_view(_playing->Name()) : std::string_view(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    // A clip to start at the next frame; trigger names it when a trigger asked.
    struct Pending {
        std::string trigger;
        Clip clip;
    };
    struct BoolClips {
        Clip whileTrue;
        Clip whenFalse;
        bool value = false;
    };
    struct Rest {
        Vec2 scale;
        float rotation = 0;
        Vec3 position;
        Color color;
    };

    void Apply(const ClipPose& pose);
    void Finish();

    std::map<std::string, Clip, std::less<>> _triggers;
    std::map<std::string, BoolClips, std::less<>> _bools;
    std::vector<Pending> _pending;
    std::optional<Clip> _playing;
    Rest _rest;
    float _elapsed = 0;
};

}  // namespace engine
