/*
 * Simulates and draws particles scattered by a seeded random sequence. Update picks scaled or
 * unscaled time for Simulate, which ages and moves the live particles, then emits what the rate
 * calls for along the path covered since the last step. Draw blends size and colour by age. Play
 * restarts the clocks but keeps live particles, and a stopped emitter still moves those it has.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/art/ArtKit.h"
#include "engine/art/Shapes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr int DOT_SIZE = 32;
}

float ParticleEmitter::Random(float low, float high) {
    // xorshift32: cheap, and the same sequence for the same seed.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The low 24 bits fit a float exactly, and both low and high can come up.
    return low + (high - low) * static_cast<float>(_random & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// World-space particles stay behind when the owner moves; the others are stored relative to it.
Vec2 ParticleEmitter::EmitterPosition() const { return worldSpace ? OwnerTransform().WorldPosition() : Vec2{}; }

void ParticleEmitter::OnEnable() {
    _hasLastPosition = false;
    if (playOnEnable) Play();
}

void ParticleEmitter::Play() {
    _playing = true;
    _playedFor = 0;
    _owed = 0;
    _hasLastPosition = false;
}

void ParticleEmitter::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleEmitter::Burst(int count) {
    const Vec2 at = EmitterPosition();
    for (int i = 0; i < count; ++i) Emit(at);
}

void ParticleEmitter::Emit(Vec2 at) {
    if (_particles.size() >= maxParticles) return;
    Particle particle;
    // One draw a statement: the order of a call's operands is the compiler's
    // choice, and the same seed must scatter particles alike whatever built it.
    const float distance = radius * std::sqrt(Random(0, 1));
    // The square root above spreads particles evenly over the disc: a draw of 0.25 lands at half
    // the radius, which encloses a quarter of the area.
    const Vec2 offset = Shapes::Direction(Random(0, 360)) * distance;
    particle.position = at + offset;
    const float angle = direction + Random(-spread * 0.5f, spread * 0.5f);
    particle.velocity = Shapes::Direction(angle) * Random(speedMin, speedMax);
    particle.lifetime = std::max(0.01f, Random(lifetimeMin, lifetimeMax));
    // Unspun particles stay upright: a turned sprite is a much slower draw.
    particle.rotation = spinMin == 0 && spinMax == 0 ? 0 : Random(0, 360);
    particle.spin = Random(spinMin, spinMax);
    particle.size = 1 + Random(-sizeVariation, sizeVariation);
    _particles.push_back(particle);
}

void ParticleEmitter::Update() { Simulate(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleEmitter::Simulate(float seconds) {
    if (seconds <= 0) return;
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and i stays put so that it is handled next.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity += gravity * seconds;
        // Clamped so that strong drag stops a particle instead of reversing it: drag 5 over 0.3 s
        // would give -0.5.
        if (drag > 0) p.velocity = p.velocity * std::max(0.0f, 1 - drag * seconds);
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
        ++i;
    }
    const Vec2 now = EmitterPosition();
    const Vec2 from = _hasLastPosition ? _lastPosition : now;
    _lastPosition = now;
    _hasLastPosition = true;
    if (!_playing) return;
    _playedFor += seconds;
    // The fraction carries over: rate 50 at 0.016 s owes 0.8, then 1.6, which emits one and keeps
    // 0.6.
    _owed += rate * seconds;
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    for (int i = 0; i < due; ++i) Emit(Vec2::Lerp(from, now, static_cast<float>(i + 1) / static_cast<float>(due)));
    // A duration of zero or less plays until Stop.
    if (duration > 0 && _playedFor >= duration) _playing = false;
}

void ParticleEmitter::Draw(Renderer& renderer) {
    if (_particles.empty()) return;
    const std::shared_ptr<const Sprite> dot = texture ? texture : ArtKit::Glow(DOT_SIZE);
    const Rect source{{0, 0}, {static_cast<float>(dot->Width()), static_cast<float>(dot->Height())}};
    const Affine space = worldSpace ? Affine{} : OwnerTransform().WorldMatrix();
    for (const Particle& p : _particles) {
        // Stays below 1, as Simulate removes particles that reach their lifetime, and Emit keeps
        // the lifetime above zero.
        const float t = p.age / p.lifetime;
        const float size = (startSize + (endSize - startSize) * t) * p.size;
        const Affine at = space * Affine::Translation(p.position) * Affine::Rotation(p.rotation);
        renderer.DrawSprite(*dot, source, {{-size * 0.5f, -size * 0.5f}, {size, size}}, at,
                            Color::Lerp(startColor, endColor, t) * color);
    }
}

}  // namespace engine
