/*
 * Turns world points into picture positions and back, and builds the matrices for drawing.
 * HalfExtent is the shared core: the conversions and Sees both scale by it, so they agree on the
 * edges of the picture. Enabled cameras stand in the RenderScene's list, whose last entry is the
 * main one.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {
constexpr float kLeastDepth = 1e-5F;

// At least 1 by 1, so that no aspect ratio or conversion from pixels divides by zero.
Vec2 ScreenSize() { return glm::max(Use<Screen>().size, Vec2{1, 1}); }
}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Use<RenderScene>().cameras;
    // Disabling the last camera hands the role back to the one enabled before it.
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() { Use<RenderScene>().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(Use<RenderScene>().cameras, this); }

Vec2 Camera::HalfExtent() const {
    // The tangent is worked out again only when the angle has changed. Both fields may start at 0,
    // as the tangent of 0 is 0.
    if (tangentOf != fieldOfView) {
        tangentOf = fieldOfView;
        tangent = std::tan(fieldOfView * kToRadians / 2);
    }
    const Vec2 size = ScreenSize();
    return {tangent * size.x / size.y, tangent};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 local = gameObject->InverseTransformDirection(point - Position());
    // Keeps the division finite for a point level with the camera; the z returned is still the
    // true one. With a half extent of (2, 1), a local point (2, 0, 2) gives x = 2 / (2 * 2) * 0.5
    // + 0.5 = 0.75.
    const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    return {Vec2(local) / (HalfExtent() * depth) * 0.5F + 0.5F, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(ScreenSize(), 1); }

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec2 across = (Vec2(point) * 2.F - 1.F) * HalfExtent();
    return Position() + gameObject->TransformDirection(Vec3(across, 1) * point.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / Vec3(ScreenSize(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // A depth of 1 puts the second point clear of the camera; another positive depth would give
    // the same direction.
    return {Position(), Direction(Position(), ScreenToWorldPoint({point, 1}))};
}

Mat4 Camera::ViewMatrix() const {
    const Quat undo = Inverse(gameObject->Rotation());
    // The inverse of turning and then moving: undo * (p - position). The object's scale plays no
    // part.
    return Compose(undo * -Position(), undo, kOne);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 size = ScreenSize();
    return Perspective(fieldOfView, size.x / size.y, nearPlane, farPlane);
}

bool Camera::Sees(Vec3 centre, float radius) const {
    const Vec3 local = gameObject->InverseTransformDirection(centre - Position());
    if (local.z + radius < nearPlane || local.z - radius > farPlane) return false;
    const Vec2 slope = HalfExtent();
    const Vec2 outside = glm::abs(Vec2(local)) - slope * local.z;
    // The offset from a slanted side is measured along an axis, not square to the side, so the
    // radius grows to match: at slope 1, a radius of 1 allows 1.41.
    const Vec2 allowed = radius * glm::sqrt(1.F + slope * slope);
    return outside.x <= allowed.x && outside.y <= allowed.y;
}

Mat4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    const float zoom = 1 / std::tan(fieldOfView * kToRadians / 2);
    Mat4 projection(0);
    projection[0][0] = zoom / aspect;
    projection[1][1] = zoom;
    // Together with the -2fn term and w = z, this takes the near plane to -1 and the far plane to
    // 1.
    projection[2][2] = (farPlane + nearPlane) / (farPlane - nearPlane);
    projection[2][3] = 1;
    projection[3][2] = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    return projection;
}

}  // namespace engine
