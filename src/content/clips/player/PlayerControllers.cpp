/*
 * Builds two animation state machines, one for the player in the game and one for a character on
 * show. The player's has a body layer for moving, harvesting and dying and an upper-body layer for
 * the gun, both steered by parameters and triggers that have to be set under exactly these names.
 * Clips with variants are made once for each gun, direction or character and picked by number.
 * Each controller is built on first use and then shared.
 */
#include "content/clips/player/PlayerControllers.h"

#include "content/clips/player/PlayerClips.h"
#include "content/models/characters/CharacterMeshes.h"

namespace game::content {
namespace {
using namespace player_clips;
constexpr int kTree = 1;  // values of "MineTarget"
constexpr int kRock = 2;
constexpr float kQuickFade = 0.1F;

std::vector<BlendPoint> StrafeCompass() {
    constexpr int kDirections = 8;
    // The standing clip sits at the centre, and the eight directions lie 45 degrees apart on the
    // unit circle around it, so a diagonal has about 0.71 on each axis.
    std::vector<BlendPoint> points{{Strafe(kZero)}};
    for (int i = 0; i < kDirections; ++i) {
        const Vec3 direction = Yaw(float(i) * 360 / kDirections) * kForward;
        points.push_back({Strafe(direction), direction.x, direction.z});
    }
    return points;
}

std::vector<BlendPoint> ForEachGun(AnimationClip (*make)(const GunHold&)) {
    std::vector<BlendPoint> points;
    points.reserve(kGunHolds.size());
    // The size is read before the new point goes in, so the guns get 0, 1, 2 and so on.
    for (const GunHold& gun : kGunHolds) points.push_back({make(gun), float(points.size())});
    return points;
}

void AddBodyLayer(AnimatorLayer& body) {
    body.State("StandUp", StandUp()).Then("Idle");
    body.State("Idle", Idle())
        .To("Strafe", {IsSet("Straffle")})
        .To("Run", {IsSet("Moving")}, kQuickFade)
        .To("Chop", {IsSet("IsToolEquipped"), Equals("MineTarget", kTree)})
        .To("Mine", {IsSet("IsToolEquipped"), Equals("MineTarget", kRock)});
    // At a Speed of 4 the clip plays at its own pace, at 6 one and a half times as fast, so the
    // feet keep their grip.
    body.State("Run", Run())
        .SpeedFrom("Speed", 1 / kRunSpeed)
        .To("Strafe", {IsSet("Straffle")})
        .To("Idle", {IsClear("Moving")});
    // The condition for Idle also holds while moving, so the narrower one for Run stands before
    // it.
    body.Blend("Strafe", "Horizontal", "Vertical", StrafeCompass())
        .SpeedFrom("Speed", 1 / kRunSpeed)
        .To("Run", {IsClear("Straffle"), IsSet("Moving")})
        .To("Idle", {IsClear("Straffle")});
    body.State("Chop", Chop())
        .SpeedFrom("MineSpeed")
        .To("Run", {IsSet("Moving"), Differs("MineTarget", kTree)}, kQuickFade)
        .To("Idle", {Differs("MineTarget", kTree)}, 0.25F);
    body.State("Mine", Mine())
        .SpeedFrom("MineSpeed")
        .To("Run", {IsSet("Moving"), Differs("MineTarget", kRock)}, kQuickFade)
        .To("Idle", {Differs("MineTarget", kRock)}, 0.25F);
    body.State("Death", Die()).Final();
    body.FromAnyState("Death", {Triggered("Death")}, 0.05F);
}

void AddGunLayer(AnimatorLayer& arms) {
    const auto readyForAction = [](AnimatorState& state) -> AnimatorState& {
        return state.To("Reload", {Triggered("Reload")}, kQuickFade).To("Shoot", {Triggered("Shoot")}, 0.03F);
    };
    readyForAction(arms.Blend("Hold", "GunIndex", ForEachGun(Hold)));
    readyForAction(arms.Blend("Shoot", "GunIndex", ForEachGun(Shoot))).Then("Hold");
    readyForAction(arms.Blend("Reload", "GunIndex", ForEachGun(Reload))).SpeedFrom("ReloadsPerSecond").Then("Hold");
    // Nothing cuts the draw short: the gun only appears at its event.
    arms.Blend("Equip", "GunIndex", ForEachGun(Equip)).Then("Hold", kQuickFade);
    // A draw can cut into a reload or a shot, and it starts without a fade.
    arms.FromAnyState("Equip", {Triggered("Equip")}, 0);
}
}  // namespace

const AnimatorController& PlayerController() {
    static const AnimatorController controller = [] {
        AnimatorController made;
        // The body layer is filled before the next one is added, so no reference to it is used
        // after the second AddLayer.
        AddBodyLayer(made.AddLayer());
        AddGunLayer(made.AddLayer(0, UpperBodyMask()));
        return made;
    }();
    return controller;
}

const AnimatorController& CharacterDisplayController() {
    static const AnimatorController controller = [] {
        std::vector<BlendPoint> greetings;
        greetings.reserve(kCharacterIds.size());
        for (size_t i = 0; i < kCharacterIds.size(); ++i) greetings.push_back({Greeting(i), float(i)});
        AnimatorController made;
        AnimatorLayer& body = made.AddLayer();
        body.State("Idle", DisplayIdle());
        body.Blend("Greeting", "CharacterIndex", std::move(greetings)).Then("Idle");
        body.FromAnyState("Greeting", {Triggered("CharacterSwitched")}, 0.06F);
        return made;
    }();
    return controller;
}

}  // namespace game::content
