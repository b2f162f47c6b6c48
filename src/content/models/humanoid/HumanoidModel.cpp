/*
 * Puts a skeleton, a skinned renderer and an animator on one new child object and returns pointers
 * to them.
 */
#include "content/models/humanoid/HumanoidModel.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace game::content {

HumanoidModel AddHumanoid(GameObject& parent, const Mesh* mesh, const AnimatorController& controller,
                          const Proportions& proportions) {
    GameObject& object = parent.AddChild("Model");
    const Skeleton skeleton = BuildSkeleton(object, proportions);
    auto& renderer = object.Add<SkinnedMeshRenderer>(mesh);
    // The mesh refers to bones by number, so they must be bound in the order of the Bone enum.
    renderer.Bind({skeleton.bones.begin(), skeleton.bones.end()});
    return {&object, skeleton, &renderer, &object.Add<Animator>(controller)};
}

}  // namespace game::content
