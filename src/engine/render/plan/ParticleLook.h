/*
 * Works out a particle's size, colour and placement from its style and age, for both the mesh and
 * the quad batcher. Local particles are brought into the world last.
 */
#pragma once

#include "engine/particles/ParticleSystem.h"

namespace engine {

/// How a particle appears at this moment, in the world.
struct ParticleLook {
    ParticleLook(const ParticleSystem& system, const Particle& particle)
        : position(particle.position), velocity(particle.velocity), size(particle.size), color(system.style.color) {
        const ParticleStyle& style = system.style;
        const float age = Clamp01(1 - particle.remainingLifetime / particle.lifetime);
        const float left = 1 - age;
        // Growth starts fast and slows: with endSize 3, half a life gives 2.75 times the size.
        // Shrinking starts slowly: with endSize 0 it gives 0.75.
        size *= Lerp(1, style.endSize, style.endSize > 1 ? 1 - left * left * left : age * age);
        // An age below growIn means growIn is above zero, so the division holds; the fades below
        // rely on the same.
        if (age < style.growIn) size *= std::sqrt(age / style.growIn);

        if (style.otherColor) color = Lerp(color, *style.otherColor, particle.variation);
        if (style.endColor) color = Lerp(color, *style.endColor, age);
        if (age < style.fadeIn) color.a *= age / style.fadeIn;
        if (left < style.fadeOut) color.a *= left / style.fadeOut;

        if (!style.local) return;
        position = system.gameObject->TransformPoint(position);
        velocity = system.gameObject->TransformDirection(velocity);
        size *= std::abs(system.gameObject->WorldScale().x);
    }

    Vec3 position;
    Vec3 velocity;
    float size;
    Color color;
};

}  // namespace engine
