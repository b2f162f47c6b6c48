/*
 * Ties a skinned mesh to its bones. Bind records how the mesh's space lies in each bone's at that
 * moment, and Bounds estimates a sphere round the posed body from one anchor bone.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {
constexpr float kFigureRim = 0.5F;
constexpr float kPoseReach = 1.3F;
/// From the object's space to an ancestor's. Unlike world matrices, it is sound under an ancestor of scale 0.
Mat4 MatrixWithin(const GameObject* object, const GameObject* ancestor) {
    if (object == ancestor) return Mat4(1);
    return MatrixWithin(object->Parent(), ancestor) *
           Compose(object->LocalPosition(), object->LocalRotation(), object->LocalScale());
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(const Mesh* shown, ShadowMode shadowMode)
    : MeshRenderer(Kind::Skin, shown, shadowMode) {
    material.rim = kFigureRim;
}

void SkinnedMeshRenderer::Bind(std::vector<GameObject*> restingBones) {
    bones = std::move(restingBones);
    bindPoses.clear();
    for (const GameObject* bone : bones) {
        // Climbs from this object to the nearest ancestor that also holds the bone, so nothing
        // above the two enters the matrices.
        const GameObject* common = gameObject;
        while (common && common != bone && !bone->IsUnder(*common)) common = common->Parent();
        // Up from the mesh to the common ancestor, then down into the bone.
        bindPoses.push_back(glm::inverse(MatrixWithin(bone, common)) * MatrixWithin(gameObject, common));
    }
}

Vec4 SkinnedMeshRenderer::Bounds() const {
    const GameObject* anchor = boundsBone;
    if (!anchor) anchor = bones.empty() ? gameObject : bones.front();
    // Leaves room for limbs that reach beyond the rest pose: a radius of 1 at scale 2 gives 2.6.
    // The y scale stands for all axes.
    const float reach = mesh ? mesh->Radius() * kPoseReach : 0;
    return {anchor->Position(), reach * std::abs(gameObject->WorldScale().y)};
}

}  // namespace engine
