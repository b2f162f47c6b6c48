#pragma once

#include "content/models/humanoid/Skeleton.h"

namespace engine {
class Animator;
class AnimatorController;
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game::content {

/// An animated body: one object that holds the renderer and the animator, with the bones under it.
struct HumanoidModel {
    GameObject* object = nullptr;
    Skeleton skeleton;
    SkinnedMeshRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

/// Adds a child named "Model". The mesh must be made with a BodyKit of the same proportions.
HumanoidModel AddHumanoid(GameObject& parent, const Mesh* mesh, const AnimatorController& controller,
                          const Proportions& proportions = {});

}  // namespace game::content
