// The swings are keyed on the tool, and the arms are solved all along the way, so both hands stay on the shaft.
#include "content/clips/player/PlayerClips.h"

namespace game::content::player_clips {
namespace {
constexpr float kSwingSeconds = 0.8F;
constexpr float kImpact = 0.6F;    // as a share of the swing
constexpr float kHandGap = 0.17F;  // the left hand is this far down the shaft
constexpr int kSamples = 40;

struct SwingKey {
    float phase;
    Vec3 grip;
    /// Degrees: the shaft's pitch forward from upright, its yaw, and the turn of the head about the shaft.
    Vec3 tool;
    /// Crouch and lunge in units, lean and turn in degrees.
    Vec4 body;
    Flow flow = Flow::Smooth;
};

AnimationClip Swing(std::string name, const std::vector<SwingKey>& keys) {
    Curve grips, tools, bodies;
    const auto add = [&](const SwingKey& key, float phase) {
        grips.Add(phase, {key.grip, 0}, key.flow);
        tools.Add(phase, {key.tool, 0}, key.flow);
        bodies.Add(phase, key.body, key.flow);
    };
    for (const SwingKey& key : keys) add(key, key.phase);
    add(keys.front(), 1);

    const auto poseAt = [&](float phase) {
        const Vec3 grip(grips.At(phase, true));
        const Vec4 angles = tools.At(phase, true);
        const Vec4 body = bodies.At(phase, true);
        const Quat tool = Euler(angles.x, angles.y, 0) * Yaw(angles.z);
        const Quat held = tool * Inverse(ToolTilt());
        return Pose()
            .Hips({0, -body.x, body.y}, body.z * 0.3F, body.w * 0.35F)
            .Torso(body.z * 0.7F, body.w * 0.65F)
            .Head(-body.z * 0.6F, -body.w * 0.7F)
            .Planted(0.09F, 0.13F)
            .Reach(kRightSide, grip, held)
            .Reach(kLeftSide, grip - tool * kUp * kHandGap, held);
    };
    AnimationClip clip = CycleLoop(std::move(name), kSwingSeconds, poseAt, kSamples);
    clip.Raise(0, "OnHarvestAnimationBegin").Raise(kImpact * kSwingSeconds, "OnHit");
    return clip;
}
}  // namespace

AnimationClip Chop() {
    return Swing("Chop", {{0, {0.2F, 0.92F, 0.36F}, {55, 35, -45}, {0.07F, 0.02F, 6, 18}},
                          {0.36F, {0.46F, 1.16F, -0.08F}, {48, 140, -90}, {0.05F, -0.07F, -6, 72}},
                          {0.47F, {0.46F, 1.18F, -0.12F}, {52, 152, -90}, {0.07F, -0.05F, -8, 78}},
                          {0.55F, {0.36F, 1, 0.36F}, {75, 75, -90}, {0.11F, 0.07F, 6, 28}, Flow::EaseIn},
                          {kImpact, {0.14F, 0.86F, 0.6F}, {88, 8, -90}, {0.14F, 0.15F, 17, -18}, Flow::Linear},
                          {0.68F, {0.12F, 0.85F, 0.61F}, {87, 12, -88}, {0.16F, 0.17F, 20, -25}, Flow::EaseOut},
                          {0.8F, {0.14F, 0.86F, 0.53F}, {82, 14, -80}, {0.12F, 0.1F, 13, -10}}});
}

AnimationClip Mine() {
    return Swing("Mine", {{0, {0.14F, 0.95F, 0.4F}, {38, 5, 0}, {0.07F, 0, 6, 10}},
                          {0.36F, {0.44F, 1.32F, 0.02F}, {-42, -14, 0}, {0.02F, -0.06F, -12, 58}},
                          {0.47F, {0.45F, 1.37F, -0.04F}, {-62, -14, 0}, {0.01F, -0.05F, -16, 64}},
                          {0.55F, {0.3F, 1.25F, 0.46F}, {15, -6, 0}, {0.08F, 0.02F, 8, 20}, Flow::EaseIn},
                          {kImpact, {0.06F, 0.78F, 0.52F}, {86, -3, 0}, {0.18F, 0.03F, 34, -4}, Flow::Linear},
                          {0.7F, {0.06F, 0.8F, 0.52F}, {70, -3, 0}, {0.2F, 0.02F, 36, -6}, Flow::EaseOut},
                          {0.82F, {0.08F, 0.8F, 0.48F}, {72, 0, 0}, {0.15F, 0.01F, 25, 0}}});
}

}  // namespace game::content::player_clips
