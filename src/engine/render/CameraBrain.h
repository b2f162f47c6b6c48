#pragma once

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

/// Moves the Camera of its own object to the active virtual camera, blending when that changes.
class CameraBrain : public Component {
public:
    float blendSeconds = 2;
    /// Follow and blend also while game time stands still. Shakes always run in game time.
    bool ignoreTimeScale = false;

    /// The highest priority as of now; of equals, the one enabled first. Null without any.
    VirtualCamera* ActiveVirtualCamera() const;
    Camera* OutputCamera() const { return gameObject->Get<Camera>(); }
    bool Blending() const { return blendAge < blendSeconds; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderScene;

    struct Shot {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        float fieldOfView = 40;
    };
    static Shot ShotOf(const VirtualCamera& camera);
    void Update();

    Ref<VirtualCamera> shown;
    /// The camera being left, which goes on following; null when a blend was interrupted at `origin`.
    Ref<VirtualCamera> leaving;
    Shot origin;
    Shot last;
    float blendAge = 1e9F;
};

}  // namespace engine
