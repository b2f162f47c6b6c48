#pragma once

#include "engine/core/Component.h"
#include "engine/render/Frustum.h"

namespace engine {

/// Looks along its object's forward at a picture of the Screen's size. It needs no window and no GL.
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points likewise in pixels; the z of
/// both is the distance in front of the camera, negative behind it.
class Camera : public Component {
public:
    /// The running camera that was enabled last, which is the one drawn; null without one.
    static Camera* Main();

    /// Vertical, in degrees.
    float fieldOfView = 40;
    float nearPlane = 0.5F;
    float farPlane = 300;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// From the camera's position, with a unit direction.
    Ray ScreenPointToRay(Vec2 point) const;

    Mat4 ViewMatrix() const;
    /// To OpenGL's clip space.
    Mat4 ProjectionMatrix() const;
    /// Whether any of the sphere is in the picture.
    bool Sees(Vec3 centre, float radius) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the picture's width and height at distance 1.
    Vec2 HalfExtent() const;

    mutable float tangentOf = 0;
    mutable float tangent = 0;
};

/// A left-handed perspective projection to OpenGL's clip space.
Mat4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);

}  // namespace engine
