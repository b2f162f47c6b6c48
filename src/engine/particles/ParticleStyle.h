#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/SpriteShape.h"

namespace engine {

class Mesh;

/// Each particle draws its own value between the two.
struct Between {
    constexpr Between(float both = 0) : low(both), high(both) {}
    constexpr Between(float lowest, float highest) : low(lowest), high(highest) {}
    constexpr Between operator*(float factor) const { return {low * factor, high * factor}; }
    float low, high;
};

/// Everything about a particle system. Any field may be changed while it plays.
struct ParticleStyle {
    // When. After `delay`, `burst` particles at once, then `rate` a second for `duration` or, looping, for ever.
    int burst = 0;
    float rate = 0;
    /// Particles for each unit that the object moves.
    float ratePerUnit = 0;
    float delay = 0;
    float duration = 0;
    bool loop = false;
    int maxParticles = 200;

    // Where, in the object's space: within `radius` of the origin, and within a box of this whole size.
    float radius = 0;
    Vec3 box = kZero;
    /// Makes `radius` a level disc, and a spread of 180 a level ring outwards.
    bool flat = false;

    // How they move.
    Vec3 direction = kUp;
    /// Degrees to either side of the direction; 180 is every way.
    float spread = 180;
    Between speed = 0;
    Between lifetime = 1;
    /// A multiple of the world's; below 0 they rise.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, roughly; may exceed 1.
    float drag = 0;
    /// Units a second, squared, of wandering.
    float turbulence = 0;
    /// When set, they land on y = 0 and keep this share of their speed.
    std::optional<float> bounce;
    /// Degrees a second, either way round. Particles that spin also start at any angle.
    Between spin = 0;

    // How they look. Size is a shape's whole width, or a mesh's scale.
    Between size = 0.2F;
    /// A multiple of the size, reached at the end of life: quickly when growing, late when shrinking.
    float endSize = 1;
    /// The share of its life in which a particle grows from nothing.
    float growIn = 0;
    Color color = kWhite;
    /// When set, each particle starts somewhere between `color` and this.
    std::optional<Color> otherColor;
    std::optional<Color> endColor;
    /// Shares of its life. Meshes do not fade: let them shrink.
    float fadeIn = 0;
    float fadeOut = 0.5F;
    SpriteShape shape = SpriteShape::SoftDisc;
    Facing facing = Facing::Camera;
    /// Height over width.
    float stretch = 1;
    /// 0 covers what is behind it, 1 only adds light.
    float additive = 0;
    /// Darkens with the night.
    bool lit = false;
    /// Drawn in place of the shape, tumbling by `spin`; with Facing::Velocity its +z leads.
    const Mesh* mesh = nullptr;

    /// The particles move with the object, and their positions are in its space.
    bool local = false;
    bool realTime = false;
};

}  // namespace engine
