// A character on show, with a gun raised in the right hand.
#include "content/clips/player/PlayerClips.h"

namespace game::content::player_clips {
namespace {
constexpr float kGreetingSeconds = 1.5F;

// Without arguments this is the still pose that the gestures are built from and that the greeting
// ends on, so a change here moves both clips together.
Pose Posing(float breath = 0, float sway = 0) {
    return Pose()
        .Hips({sway * 0.015F, -0.025F + breath * 0.01F, 0}, 0, 0, -sway * 1.5F)
        .Torso(-2 - breath * 2, -4, sway * 3)
        .Head(1 + breath * 1.5F, 4 + sway * 7, -sway * 2)
        .Planted(0.07F, 0.03F)
        .Reach(kRightSide, {0.5F, 1 + breath * 0.015F, 0.26F}, Euler(-52 + breath * 2, 32, 0))
        .Reach(kLeftSide, {-0.34F, 0.78F + breath * 0.01F, 0.05F}, Euler(55, 70, 0));
}

// Replaces the left arm only, so the gun hand stays as posed.
Pose WithLeftArm(ArmAngles arm) { return Posing().Arm(kLeftSide, arm); }

/// Two poses that a character moves between, and how high it hops into them.
struct Gesture {
    Pose first;
    Pose second;
    float hop = 0;
};

// The index has to follow the order of kCharacterIds, which the display controller counts through.
// Every index from 7 up falls to the default gesture, so an added character still greets.
Gesture GestureOf(size_t characterIndex) {
    const Pose atBrim = Posing().Head(4, -6, -6).Reach(kLeftSide, {-0.36F, 1.54F, 0.26F}, Euler(-70, 30, 0));
    // The hips move back and down here, so the feet are planted again.
    const Pose bowing = Posing().Hips({0, -0.04F, -0.07F}, 12).Torso(22).Planted(0.07F, 0.03F);
    switch (characterIndex) {
        case 0:  // tips his hat
            return {atBrim, atBrim.Head(11, -6, -9)};
        case 1:  // flexes
            return {WithLeftArm({.out = 88, .elbow = 70, .twist = -90}).Head(0, -25),
                    WithLeftArm({.out = 95, .elbow = 108, .twist = -90}).Head(4, -28).Torso(-6, 0, 7)};
        case 2:  // scans the horizon
            return {atBrim.Torso(9, -28).Head(-8), atBrim.Torso(9, 10).Head(-8), 0.06F};
        case 3:  // a slow nod
            return {WithLeftArm({.forward = 35, .elbow = 105, .twist = 62}).Head(-4),
                    WithLeftArm({.forward = 35, .elbow = 110, .twist = 62}).Head(22)};
        case 4:  // bows
            return {WithLeftArm({.forward = 20, .out = 70, .elbow = 20}),
                    bowing.Arm(kLeftSide, {.forward = 40, .elbow = 90, .twist = 70})};
        case 5:  // waves
            return {WithLeftArm({.out = 105, .elbow = 15, .twist = -90}).Head(0, 0, 10),
                    WithLeftArm({.out = 118, .elbow = 48, .twist = -90}).Head(0, 0, -8), 0.2F};
        case 6:  // strokes his beard
            return {Posing().Head(-8, 10, 8).Reach(kLeftSide, {-0.04F, 1.24F, 0.4F}, Euler(-40, 60, 0)),
                    Posing().Head(-3, 10, 8).Reach(kLeftSide, {-0.03F, 1.04F, 0.38F}, Euler(-20, 60, 0))};
        default:  // calls to the sky
            return {WithLeftArm({.forward = 15, .out = 140, .elbow = 25}).Torso(-8, 0, 9).Head(-16, -12),
                    WithLeftArm({.forward = 10, .out = 152}).Torso(-11, 0, 13).Head(-20, -12), 0.12F};
    }
}
}  // namespace

// Breath and sway run two cycles and one in the 5 s, whole numbers, so the loop closes.
AnimationClip DisplayIdle() {
    return CycleLoop("Idle", 5, [](float phase) { return Posing(Wave(phase * 2), Wave(phase)); });
}

AnimationClip Greeting(size_t characterIndex) {
    const Gesture gesture = GestureOf(characterIndex);
    const Pose dipped = Posing().Hips({0, -0.13F, 0}, 6).Torso(8).Planted(0.07F, 0.03F);
    // Only the hips' height differs from the first pose. With a hop of 0 the two are equal, and
    // the time between 0.22 and 0.42 becomes a short hold.
    Pose sprung = gesture.first;
    sprung.hipsOffset.y += gesture.hop;
    // The second pose is followed by a move 60% of the way back to the first, which makes a wave
    // or a nod go to and fro before the plain stance returns at 1.5 s.
    return PoseClip("Greeting", {{0, dipped},
                                 {0.22F, sprung, Flow::EaseOut},
                                 {0.42F, gesture.first, Flow::EaseIn},
                                 {0.72F, gesture.second},
                                 {1.02F, gesture.second.Towards(gesture.first, 0.6F)},
                                 {kGreetingSeconds, Posing()}});
}

}  // namespace game::content::player_clips
