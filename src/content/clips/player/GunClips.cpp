// The upper body behind a gun.
#include "content/clips/player/PlayerClips.h"

namespace game::content::player_clips {
namespace {
// In the model's space, unlike kBreech, which moves and turns with the gun.
constexpr Vec3 kPouch{-0.27F, 0.76F, 0.14F};

struct Handling {
    /// The gun's move and turn from where it is aimed.
    Vec3 shift = kZero;
    Vec3 turn = kZero;
    float lean = 0;
    float twist = 0;
    float nod = 0;
};

// The head turns back by 0.9 of the chest's twist: at the usual 30 it gets -27, so the face stays
// close to straight ahead. The left arm is for the caller to place.
Pose RightArmOn(const GunHold& gun, const Handling& handling) {
    const float twist = kAimTwist + handling.twist;
    return Pose()
        .Torso(5 + handling.lean, twist)
        .Head(-6 + handling.nod, -twist * 0.9F)
        .Reach(kRightSide, gun.grip + handling.shift, Euler(handling.turn));
}

/// The left fist is at `support`, in the gun's space.
Pose BothArmsOn(const GunHold& gun, const Handling& handling, Vec3 support) {
    // The support point turns with the gun about the right fist, so the left fist stays on the gun
    // whatever the handling.
    const Quat rotation = Euler(handling.turn);
    return RightArmOn(gun, handling)
        .Reach(kLeftSide, gun.grip + handling.shift + rotation * support, rotation * SupportRotation());
}

Pose Holding(const GunHold& gun, const Handling& handling = {}) { return BothArmsOn(gun, handling, gun.support); }
}  // namespace

// A row's position is its value of GunIndex in the controller's blends, so moving a row gives its
// hold to another gun.
const std::array<GunHold, 6> kGunHolds{{
    {{0.15F, 1.1F, 0.44F}, {-0.09F, -0.05F, -0.01F}, 0.8F},   // revolver
    {{0.15F, 0.97F, 0.31F}, {0, 0, 0.25F}, 1.3F},             // sawed-off
    {{0.15F, 1.08F, 0.33F}, {-0.08F, -0.06F, 0.26F}, 0.35F},  // Gatling
    {{0.15F, 1, 0.3F}, {0, 0, 0.27F}, 1},                     // hunting rifle
    {{0.14F, 0.98F, 0.27F}, {0, 0.01F, 0.34F}, 1.1F},         // pump shotgun
    {{0.14F, 0.97F, 0.31F}, {0, 0, 0.27F}, 0.6F},             // crossbow
}};

AnimationClip Hold(const GunHold& gun) {
    return PoseLoop("Hold", 2.2F,
                    {{0, Holding(gun)}, {1.1F, Holding(gun, {.shift = {0, 0.012F, -0.01F}, .lean = -1.5F})}});
}

AnimationClip Equip(const GunHold& gun) {
    const Pose behindBack = Pose()
                                .Torso(8, 48)
                                .Head(2, -10)
                                .Arm(kRightSide, {.forward = -45, .out = 25, .elbow = 55})
                                .Arm(kLeftSide, {.forward = 35, .out = 25, .elbow = 70, .twist = 30});
    const Pose flourish =
        RightArmOn(gun, {.shift = {0.26F, 0.22F, -0.05F}, .turn = {-68, 10, 0}, .lean = -10, .twist = -18})
            .Arm(kLeftSide, {.forward = 40, .out = 20, .elbow = 75, .twist = 35});
    // OnItemEquip comes 0.02 s after the hand has reached behind the back, so the gun appears from
    // there.
    return PoseClip("Equip", {{0, Standing()},
                              {0.16F, behindBack, Flow::EaseOut},
                              {0.42F, flourish},
                              {0.58F, Holding(gun, {.shift = {0, -0.03F, 0.02F}, .turn = {9, 0, 0}, .lean = 5})},
                              {0.7F, Holding(gun)}})
        .Raise(0.18F, "OnItemEquip");
}

AnimationClip Shoot(const GunHold& gun) {
    const float kick = gun.kick;
    // Kick scales the whole recoil: 1.3 pushes the gun back by 0.13 and tips it by 13 degrees,
    // 0.35 by only 0.035 and 3.5.
    const Handling kicked{Vec3{0, 0.02F, -0.1F} * kick, {-10 * kick, 0, 0}, -7 * kick, 5 * kick, 4 * kick};
    return PoseClip(
        "Shoot",
        {{0, Holding(gun)}, {0.05F, Holding(gun, kicked), Flow::EaseOut}, {0.3F, Holding(gun), Flow::Overshoot}});
}

AnimationClip Reload(const GunHold& gun) {
    constexpr Vec3 kBreech{-0.09F, 0.14F, 0.1F};
    // The grip cancels out when the shift is added to it, so every gun is lowered to the same
    // point. For a grip of 0.15, 1.1, 0.44 the shift is 0.01, -0.17, -0.14.
    const Vec3 lowered = Vec3{0.16F, 0.93F, 0.3F} - gun.grip;
    const Handling open{lowered, {28, -32, 25}, 3, -18, 9};
    const Handling pressed{lowered - kUp * 0.04F, {36, -32, 25}, 6, -18, 10};
    const Handling snapped{{0.06F, 0.06F, -0.04F}, {-38, -5, 0}, -6, -5, -4};
    // The left hand goes to the pouch, then above the breech, and pushes in as the gun dips by
    // 0.04. The length has to stay 1 s, as the controller uses reloads per second as the playing
    // speed.
    return PoseClip("Reload", {{0, Holding(gun)},
                               {0.14F, Holding(gun, open), Flow::EaseOut},
                               {0.32F, RightArmOn(gun, open).Reach(kLeftSide, kPouch, Euler(70, 40, 0))},
                               {0.52F, BothArmsOn(gun, open, kBreech + Vec3{-0.1F, 0.14F, 0})},
                               {0.62F, BothArmsOn(gun, pressed, kBreech), Flow::EaseIn},
                               {0.8F, Holding(gun, snapped)},
                               {1, Holding(gun), Flow::Overshoot}});
}

}  // namespace game::content::player_clips
