#pragma once

#include "engine/core/Component.h"

namespace engine {

/// A small photo studio. Whatever is drawn under its object leaves the world, and is drawn instead into a
/// picture with a clear background and lights of its own, for the interface to show. Where the object
/// stands does not matter. Build models under it, or move them there while they are inactive.
class ModelViewer : public Component {
public:
    /// In the object's space. The default shows a humanoid, from the front.
    Vec3 eye{0, 1.6F, 5.2F};
    Vec3 target{0, 1, 0};
    float fieldOfView = 26;
    /// As shown on the screen; the graphic that shows the picture keeps it up to date.
    Vec2 pixelSize{512, 512};

    /// The GL name of this frame's picture, for the interface's painter: premultiplied alpha, with v = 0 at
    /// the bottom. 0 until it has been drawn.
    mutable uint32_t texture = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
