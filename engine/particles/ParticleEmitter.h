#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Graphic.h"

namespace engine {

class Sprite;

// Sparks, coins and trails: a flat array of particles, each with a position,
// velocity, age and spin, coloured and sized over its life. Particles live in
// screen space by default, so an emitter that moves leaves a trail behind it;
// in local space they move with the emitter. Emission while playing is
// spread along the emitter's path between frames.
class ParticleEmitter : public Graphic {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float rotation = 0;
        float spin = 0;
        float size = 1;  // times the size over life
    };

    std::shared_ptr<const Sprite> texture;  // none: a soft round dot
    float rate = 0;  // particles a second while playing
    float duration = 0;  // seconds of emission per Play; 0 until stopped
    float lifetimeMin = 0.6f, lifetimeMax = 1.2f;
    float speedMin = 200, speedMax = 500;  // canvas units a second
    float direction = 0;  // degrees clockwise from up
    float spread = 360;  // degrees around the direction
    float radius = 0;  // particles start anywhere within it
    Vec2 gravity{0, 900};
    float drag = 0;  // share of velocity lost per second
    float spinMin = 0, spinMax = 0;  // degrees a second
    float sizeVariation = 0;  // 0..1
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    float startSize = 24, endSize = 4;
    bool worldSpace = true;
    bool unscaledTime = false;
    bool playOnEnable = false;
    std::size_t maxParticles = 1000;

    explicit ParticleEmitter(std::uint32_t seed = 1) : _random(seed ? seed : 1) {}

    void Play();
    // Ends emission; the particles alive finish their lives unless cleared.
    void Stop(bool clear = false);
    void Burst(int count);
    bool IsPlaying() const { return _playing; }
    std::size_t AliveCount() const { return _particles.size(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    // Advances the particles by a time step; Update calls it with the frame's time.
    void Simulate(float seconds);
    void Draw(Renderer& renderer) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float Random(float low, float high);
    Vec2 EmitterPosition() const;
    void Emit(Vec2 at);

    std::vector<Particle> _particles;
    bool _playing = false;
    float _playedFor = 0;
    float _owed = 0;
    Vec2 _lastPosition;
    bool _hasLastPosition = false;
    std::uint32_t _random;
};

}  // namespace engine
