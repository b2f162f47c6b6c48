/*
 * Turns a humanoid skeleton into a ragdoll by giving eleven bones a collider, a rigid body and,
 * except for the hips, a joint to the bone above. It works outwards from the hips, because a joint
 * needs the body it hangs from to exist already. Lengths come from the skeleton's proportions, so
 * differently built kinds get fitting limbs, while the masses are fixed and add up to 49.
 */
#include "content/templates/enemies/Ragdoll.h"

#include "app/frame/Constants.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/RigidBody.h"

namespace game::content {
namespace {

RigidBody& Limb(GameObject& bone, float mass) {
    bone.layer = Constants::ENEMY;
    auto& body = bone.Add<RigidBody>(mass, true);
    body.limb = true;
    body.drag = 0.1F;
    body.angularDrag = 0.9F;
    body.friction = 0.8F;
    return body;
}

/// An arm or leg bone, which hangs `length` down from its joint.
RigidBody& LongLimb(GameObject& bone, float length, float radius, float mass) {
    // The capsule is one radius longer than the bone and centred on it, so it passes both ends by
    // half a radius. Neighbouring limbs overlap at the joint and leave no gap.
    bone.Add<CapsuleCollider>(radius, length + radius, Vec3{0, -length / 2, 0});
    return Limb(bone, mass);
}
}  // namespace

RigidBody& AddRagdoll(const Skeleton& skeleton) {
    const Proportions& size = skeleton.proportions;
    // The trunk's capsules lie across the body, so that it comes to rest on its back or its belly.
    skeleton[Bone::Hips].Add<CapsuleCollider>(0.17F, 0.5F, Vec3{0, size.waist / 2, 0}, LongAxis::X);
    RigidBody& hips = Limb(skeleton[Bone::Hips], 9);

    GameObject& chestBone = skeleton[Bone::Chest];
    chestBone.Add<CapsuleCollider>(0.2F, size.shoulderWidth * 2 + 0.08F, Vec3{0, size.chest * 0.4F, 0}, LongAxis::X);
    RigidBody& chest = Limb(chestBone, 14);
    chest.continuous = true;
    chestBone.Add<RagdollJoint>().Cone(hips, kUp, 45, 30);

    GameObject& head = skeleton[Bone::Head];
    head.Add<SphereCollider>(0.25F, Vec3{0, 0.24F, 0});
    Limb(head, 5);
    head.Add<RagdollJoint>().Cone(chest, kUp, 42, 55);

    for (const Side side : kBothSides) {
        RigidBody& arm = LongLimb(skeleton[UpperArmOf(side)], size.upperArm, 0.085F, 2.5F);
        arm.gameObject->Add<RagdollJoint>().Cone(chest, -kUp, 140, 70);
        // Two palm lengths are added to cover the hand, which has no body of its own.
        RigidBody& forearm = LongLimb(skeleton[ForearmOf(side)], size.forearm + size.palm * 2, 0.08F, 2);
        // The elbow folds one way and the knee below the other, hence the opposite signs. The zero
        // end stops both at straight.
        forearm.gameObject->Add<RagdollJoint>().Hinge(arm, kRight, -125, 0);

        RigidBody& thigh = LongLimb(skeleton[ThighOf(side)], size.thigh, 0.1F, 3.5F);
        thigh.gameObject->Add<RagdollJoint>().Cone(hips, -kUp, 65, 25);
        RigidBody& shin = LongLimb(skeleton[ShinOf(side)], size.shin + size.ankle / 2, 0.085F, 2.5F);
        shin.gameObject->Add<RagdollJoint>().Hinge(thigh, kRight, 0, 120);
    }
    return chest;
}

}  // namespace game::content
