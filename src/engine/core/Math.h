#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kToRadians = kPi / 180;
inline constexpr float kToDegrees = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Display (sRGB) colour, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Scaled(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }
    constexpr bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.F, 1.F); }

/// Every Lerp clamps t to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
/// Normalised linear blend, the short way round.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);

inline int FloorToInt(float value) { return int(std::floor(value)); }
/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return int(std::nearbyint(value)); }

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 Flat(Vec3 v) { return WithY(v, 0); }
/// True for a vector shorter than 1e-5.
inline bool IsZero(Vec2 v) { return glm::dot(v, v) < 1e-10F; }
inline bool IsZero(Vec3 v) { return glm::dot(v, v) < 1e-10F; }
/// The zero vector stays zero.
inline Vec2 Normalized(Vec2 v) { return IsZero(v) ? Vec2{0, 0} : v / Length(v); }
inline Vec3 Normalized(Vec3 v) { return IsZero(v) ? kZero : v / Length(v); }
inline Vec3 Direction(Vec3 from, Vec3 to) { return Normalized(to - from); }
Vec3 ClampLength(Vec3 v, float longest);
float MoveTowards(float from, float to, float longestStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float longestStep);
/// Unsigned; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// The shortest signed turn, in (-180, 180].
float DeltaAngle(float from, float to);

/// Applied z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
inline Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kToRadians, Normalized(axis)); }
inline Quat Yaw(float degrees) { return glm::angleAxis(degrees * kToRadians, kUp); }
inline float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.z) * kToDegrees; }
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
/// No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat RotateTowards(Quat from, Quat to, float mostDegrees);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

}  // namespace engine
