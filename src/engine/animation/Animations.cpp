/*
 * Drives animation in two stages: animators and clip players first, aim rigs on the poses that
 * result. An animator's states advance every frame, but its bones are posed only when its turn
 * comes or its pose is stale.
 */
#include "engine/animation/Animations.h"

#include "engine/animation/AimRig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
constexpr uint64_t kUnseenPoseInterval = 16;  // frames; often enough for rules that read a chest or hips bone
}  // namespace

Animations::Animations() {
    RunAt(Stage::Animation, [this] { Advance(); });
    RunAt(Stage::Rigs, [this] { rigs.ForEach([](const AimRig& rig, size_t) { rig.Apply(); }); });
}

void Animations::Advance() {
    const Ref<const Camera> camera = Camera::Main();
    animators.ForEach([&camera](Animator& animator, size_t place) {
        animator.Advance();
        if (!animator.Running()) return;
        // The place staggers the work: at an interval of 2, neighbours in the roster pose on
        // alternate frames.
        const uint64_t turn = Time::FrameCount() + place;
        if (!animator.poseStale) {
            if (turn % uint64_t(std::max(animator.poseInterval, 1)) != 0) return;
            const bool unseen =
                animator.cullRadius > 0 && camera && !camera->Sees(animator.Position(), animator.cullRadius);
            // Lets one pose through in 16 turns: at an interval of 3, turns 16 to 18 pass here,
            // and of those only 18 is a multiple of 3.
            if (unseen && turn % kUnseenPoseInterval >= uint64_t(animator.poseInterval)) return;
        }
        animator.PoseNow();
    });
    players.ForEach([](ClipPlayer& player, size_t) { player.Advance(); });
}

}  // namespace engine
