/*
 * Builds the longer vector, angle and rotation helpers on glm. Angles come in and go out as
 * degrees and become radians only around the trigonometric calls. Rotation matrices hold the
 * turned right, up and forward axes as columns 0, 1 and 2, which ToEuler, LookRotation and Compose
 * all rely on.
 */
#include "engine/core/Math.h"

namespace engine {
namespace {

float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // -30 gives 330. A tiny negative angle rounds to exactly 360 after the addition, and becomes 0
    // to stay below 360.
    return wrapped < 360 ? wrapped : 0;
}

// The cross product vanishes for parallel vectors, so a nearly vertical input is crossed with
// kRight instead of kUp.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(Cross(std::abs(unit.y) < 0.99F ? kUp : kRight, unit)); }

}  // namespace

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; a negative dot product means b's sign must flip to blend the
    // short way.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Vec3 ClampLength(Vec3 v, float longest) {
    const float length = Length(v);
    return length > longest ? v * (longest / length) : v;
}

float MoveTowards(float from, float to, float longestStep) {
    return std::abs(to - from) <= longestStep ? to : from + std::copysign(longestStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float longestStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative step, which would otherwise divide by zero when both
    // points coincide.
    return distance <= longestStep || distance == 0 ? to : from + (to - from) * (longestStep / distance);
}

float Angle(Vec3 a, Vec3 b) {
    if (IsZero(a) || IsZero(b)) return 0;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    return std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.F, 1.F)) * kToDegrees;
}

float Angle(Quat a, Quat b) { return 2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.F)) * kToDegrees; }

float DeltaAngle(float from, float to) {
    const float turn = WrapDegrees(to - from);
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20.
    return turn > 180 ? turn - 360 : turn;
}

Quat Euler(Vec3 degrees) {
    const Vec3 angles = degrees * kToRadians;
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the turned forward axis, which is the cosine of the pitch.
    const float level = std::hypot(axes[2].x, axes[2].z);
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    const bool upright = level < 1e-4F;
    const Vec3 angles{std::atan2(-axes[2].y, level),
                      upright ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z),
                      upright ? 0 : std::atan2(axes[0].y, axes[1].y)};
    return {WrapDegrees(angles.x * kToDegrees), WrapDegrees(angles.y * kToDegrees), WrapDegrees(angles.z * kToDegrees)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (IsZero(forward)) return kNoRotation;
    forward = Normalized(forward);
    Vec3 right = Normalized(Cross(up, forward));
    // Reached when up is zero or parallel to forward, which leaves no sideways direction to
    // derive.
    if (IsZero(right)) right = std::abs(forward.y) > 0.99F ? kRight : AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    if (IsZero(from) || IsZero(to)) return kNoRotation;
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite vectors the sum below shrinks to nothing, so a half turn about a perpendicular
    // axis replaces it.
    if (cosine < -0.99999F) return AngleAxis(180, Cross(from, AnyPerpendicular(from)));
    // Normalising halves the angle: at 90 degrees w and the axis length are both 1, which become
    // 0.707 each, the quaternion of a 90 degree turn.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Quat RotateTowards(Quat from, Quat to, float mostDegrees) {
    const float angle = Angle(from, to);
    return angle <= mostDegrees ? to : Slerp(from, to, mostDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
