#pragma once

#include "app/Prelude.h"
#include "app/frame/GameObjectPool.h"
#include "engine/animation/Curve.h"

namespace engine {
class LineRenderer;
class SpringJoint;
}  // namespace engine

namespace game {

class ResourceDropBehaviour;

/// A damped spring in one dimension.
struct Spring {
    void Tick(float seconds) {
        velocity += seconds * (strength * (target - value) - velocity * damper);
        value += velocity * seconds;
    }
    void Reset() { velocity = value = 0; }

    float strength = 0;
    float damper = 0;
    float target = 0;
    float velocity = 0;
    float value = 0;
};

/// Ties a carried drop to the character's hips and draws the rope. It sits on the drop's own object, beside a
/// LineRenderer; content::AddRope sets both up.
class GraplingRope : public Component {
public:
    /// Segments of the drawn rope.
    int quality = 24;
    float damper = 7;
    float strength = 90;
    /// How hard the wave starts.
    float velocity = 12;
    float waveCount = 3;
    float waveHeight = 0.7F;
    /// The wave's height along the rope, 0 to 1.
    Curve affectCurve;
    ResourceDropBehaviour* resourceDrop = nullptr;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnJointBreak() override;

private:
    void SetupSpring();
    void RemoveSpring();
    void DrawRope();

    Ref<SpringJoint> springJoint;
    Spring spring;
    LineRenderer* lr = nullptr;
    Vec3 currentGrapplePosition = kZero;
};

/// Placed where a rope lets go.
class RopeSnapVFX : public PooledEffect {};

}  // namespace game
