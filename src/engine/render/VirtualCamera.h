#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A place that the camera could be. It looks along its object's forward; the CameraBrain shows the running
/// one of the highest priority.
class VirtualCamera : public Component {
public:
    int priority = 0;
    float fieldOfView = 40;

    /// With a target, the object is kept at the target's position plus the offset, in world axes.
    Ref<GameObject> follow;
    Vec3 followOffset = kZero;
    /// Seconds to close nearly all of the gap to the target; 0 follows rigidly.
    float damping = 1;

    /// The shake's amplitude gain: 1 is a tremor, 6 a hard jolt.
    float noiseAmplitude = 0;
    /// Roughly the swings per second.
    float noiseFrequency = 14;

    /// Turns the object to look down by `pitch` degrees along +z, at its target from `distance` away.
    void Frame(float pitch, float distance);
    /// Drops the lag behind the target at the next camera stage.
    void Snap() { followed = nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;
    void Track(float seconds);

    Ref<GameObject> followed;
};

}  // namespace engine
