#pragma once

#include <array>

#include "content/clips/ClipKit.h"

/// The character's clips. They all suit the default proportions.
namespace game::content::player_clips {

/// Units a second at which the feet of the run and the strafes keep their grip.
inline constexpr float kRunSpeed = 4;

// The whole body.
Pose Standing();
AnimationClip StandUp();
AnimationClip Idle();
AnimationClip Run();
/// Steps in that direction while the hips keep facing forward; a zero one stands ready.
AnimationClip Strafe(Vec3 direction);
AnimationClip Die();
AnimationClip Chop();
AnimationClip Mine();
/// The rotation of a tool within the right hand's grip.
inline Quat ToolTilt() { return Euler(45, 0, 0); }

/// How one gun is held.
struct GunHold {
    /// The right fist, in the model's space.
    Vec3 grip;
    /// The left fist, in the gun's space.
    Vec3 support;
    /// 1 is a hefty kick.
    float kick;
};
/// In the order of the gun table.
extern const std::array<GunHold, 6> kGunHolds;
/// Degrees that the chest turns to the right behind a gun.
inline constexpr float kAimTwist = 30;
/// The rotation of the left hand's grip in the gun's space.
inline Quat SupportRotation() { return Euler(-15, 40, -50); }

// The upper body.
AnimationClip Hold(const GunHold& gun);
AnimationClip Equip(const GunHold& gun);
AnimationClip Shoot(const GunHold& gun);
/// One second long.
AnimationClip Reload(const GunHold& gun);

// For showing a character off.
AnimationClip DisplayIdle();
AnimationClip Greeting(size_t characterIndex);

}  // namespace game::content::player_clips
