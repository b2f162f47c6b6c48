#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/particles/ParticleStyle.h"
#include "engine/render/Drawable.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    /// Set it to 0 to end the particle.
    float remainingLifetime = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    /// 0 to 1, fixed at birth.
    float variation = 0;
};

/// Playback starts late in the frame, so a pooled effect may be placed after it is taken. The object's scale
/// multiplies sizes, speeds and distances. Disabling it clears it.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(const ParticleStyle& particleStyle = {})
        : Drawable(Kind::Particles), style(particleStyle) {}

    ParticleStyle style;
    bool playOnEnable = true;
    /// Switches its own object off once it has ended. For an effect of several systems, see OneShotEffect.
    bool deactivateWhenDone = false;

    /// From the start; particles that are in the air stay.
    void Play();
    /// Emits no more; particles that are in the air live on.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    /// At once, from where the object is now, also beyond maxParticles.
    void Emit(int count);
    /// Particles a second.
    void SetEmissionRate(float rate) { style.rate = rate; }

    /// Emitting, or with particles in the air.
    bool Alive() const { return emitting || !particles.empty(); }
    /// A rule may steer them in place.
    std::span<Particle> Particles() { return particles; }
    std::span<const Particle> Particles() const { return particles; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;
    void Advance();
    void Move(float delta);
    void EmitDue(float delta);
    void Spawn(Vec3 origin);
    float Draw(Between range) { return random.Range(range.low, range.high); }
    Vec3 DrawDirection();

    std::vector<Particle> particles;
    RandomStream random;
    Vec3 lastPosition = kZero;
    float age = 0;
    float owed = 0;  // the fraction of a particle that the rates have earned
    bool emitting = false;
    bool burstDone = false;
};

/// Switches its object off, and so returns it to its pool, once every particle system under it has ended
/// and `leastSeconds` have passed.
class OneShotEffect : public Component {
public:
    explicit OneShotEffect(float atLeastSeconds = 0) : leastSeconds(atLeastSeconds) {}

    float leastSeconds;

    void OnCreate() override;
    void OnEnable() override { age = 0; }
    void OnLateFrame() override;

private:
    std::vector<ParticleSystem*> systems;
    float age = 0;
};

}  // namespace engine
